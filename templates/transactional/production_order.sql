-- ============================================================================
-- PRODUCTION ORDER TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Perintah produksi (manufacturing order): header berisi BOM yang
--              dipakai, gudang hasil, jadwal rencana dan realisasi serta qty
--              rencana, hasil baik dan reject; item berisi kebutuhan bahan dari
--              BOM dan jumlah yang sudah dikeluarkan.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel production_order dan
--              production_order_item dan diam-diam menghapus foreign key (dan
--              view) tabel lain yang merujuk ke keduanya: di katalog ini 2
--              foreign key, di tabel work_order, quality_check. Skrip ini
--              tidak membuatnya kembali. Di database berisi data, jangan
--              jalankan ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: tabel bill_of_materials serta master warehouse, product dan
-- uom harus sudah ada sebelum script ini dijalankan; production_order dibuat
-- sebelum production_order_item. Urutan insert: header lebih dulu, lalu baris
-- kebutuhan bahan yang disalin dari bom_item. Menghapus production_order ikut
-- menghapus semua itemnya (CASCADE); BOM, gudang, produk dan satuan yang
-- dipakai tidak bisa dihapus (RESTRICT).
-- Produk jadi tidak disimpan di header karena sudah ditentukan oleh BOM
-- (bill_of_materials.product_id); work_order dan quality_check merujuk ke tabel
-- ini.
--
-- Relasi production_order:
--   bill_of_materials_id → bill_of_materials.bill_of_materials_id (RESTRICT, NOT NULL)
--   warehouse_id → warehouse.warehouse_id (RESTRICT, NOT NULL)
--
-- Relasi production_order_item:
--   production_order_id → production_order.production_order_id (CASCADE, NOT NULL)
--   product_id → product.product_id (RESTRICT, NOT NULL)
--   uom_id → uom.uom_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS production_order_item CASCADE;
DROP TABLE IF EXISTS production_order CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: production_order (HEADER)
-- Description: Header perintah produksi
-- ----------------------------------------------------------------------------
CREATE TABLE production_order (
    production_order_id  VARCHAR(36) PRIMARY KEY,
    production_number    VARCHAR(20) NOT NULL,
    bill_of_materials_id VARCHAR(36) NOT NULL,
    warehouse_id         VARCHAR(36) NOT NULL,
    planned_start_date   DATE NOT NULL DEFAULT CURRENT_DATE,
    planned_end_date     DATE NOT NULL,
    actual_start_date    DATE,
    actual_end_date      DATE,
    planned_quantity     NUMERIC(15,2) NOT NULL,
    produced_quantity    NUMERIC(15,2) NOT NULL DEFAULT 0,
    rejected_quantity    NUMERIC(15,2) NOT NULL DEFAULT 0,
    status               VARCHAR(20) NOT NULL DEFAULT 'draft',
    notes                VARCHAR(255),
    created_at           TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by           VARCHAR(70),
    updated_at           TIMESTAMP,
    updated_by           VARCHAR(70),

    CONSTRAINT uq_production_order_number UNIQUE (production_number),
    CONSTRAINT chk_production_order_planned_quantity CHECK (planned_quantity > 0),
    CONSTRAINT chk_production_order_produced_quantity CHECK (produced_quantity >= 0),
    CONSTRAINT chk_production_order_rejected_quantity CHECK (rejected_quantity >= 0),
    CONSTRAINT chk_production_order_status CHECK (status IN ('draft', 'released', 'in_progress', 'completed', 'cancelled')),

    CONSTRAINT fk_production_order_bill_of_materials FOREIGN KEY (bill_of_materials_id)
        REFERENCES bill_of_materials(bill_of_materials_id) ON DELETE RESTRICT,
    CONSTRAINT fk_production_order_warehouse FOREIGN KEY (warehouse_id)
        REFERENCES warehouse(warehouse_id) ON DELETE RESTRICT
);

CREATE INDEX idx_production_order_bill_of_materials ON production_order(bill_of_materials_id);
CREATE INDEX idx_production_order_warehouse ON production_order(warehouse_id);
CREATE INDEX idx_production_order_planned_start ON production_order(planned_start_date);
CREATE INDEX idx_production_order_planned_end ON production_order(planned_end_date);
CREATE INDEX idx_production_order_status ON production_order(status);

-- ----------------------------------------------------------------------------
-- Table: production_order_item (DETAIL)
-- Description: Kebutuhan dan pengeluaran bahan untuk satu perintah produksi
-- ----------------------------------------------------------------------------
CREATE TABLE production_order_item (
    production_order_item_id VARCHAR(36) PRIMARY KEY,
    production_order_id      VARCHAR(36) NOT NULL,
    line_no                  INTEGER NOT NULL,
    product_id               VARCHAR(36) NOT NULL,
    uom_id                   VARCHAR(36) NOT NULL,
    conversion_factor        NUMERIC(15,4) NOT NULL DEFAULT 1,
    required_quantity        NUMERIC(15,4) NOT NULL,
    issued_quantity          NUMERIC(15,4) NOT NULL DEFAULT 0,
    unit_cost                NUMERIC(15,2) NOT NULL DEFAULT 0,
    created_at               TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by               VARCHAR(70),
    updated_at               TIMESTAMP,
    updated_by               VARCHAR(70),

    CONSTRAINT uq_production_order_item_line UNIQUE (production_order_id, line_no),
    CONSTRAINT chk_production_order_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_production_order_item_required_quantity CHECK (required_quantity > 0),
    CONSTRAINT chk_production_order_item_issued_quantity CHECK (issued_quantity >= 0),
    CONSTRAINT chk_production_order_item_conversion_factor CHECK (conversion_factor > 0),

    CONSTRAINT fk_production_order_item_header FOREIGN KEY (production_order_id)
        REFERENCES production_order(production_order_id) ON DELETE CASCADE,
    CONSTRAINT fk_production_order_item_product FOREIGN KEY (product_id)
        REFERENCES product(product_id) ON DELETE RESTRICT,
    CONSTRAINT fk_production_order_item_uom FOREIGN KEY (uom_id)
        REFERENCES uom(uom_id) ON DELETE RESTRICT
);

CREATE INDEX idx_production_order_item_product ON production_order_item(product_id);
CREATE INDEX idx_production_order_item_uom ON production_order_item(uom_id);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama production_order:
--   production_number    : nomor perintah produksi, format MO-YYYYMM-NNNN, unik
--   bill_of_materials_id : BOM berstatus active yang dipakai; menentukan produk
--                          jadi dan kebutuhan bahan
--   warehouse_id         : gudang penerima hasil produksi (barang jadi)
--   planned_start_date   : rencana mulai; planned_end_date = rencana selesai
--   actual_start_date    : tanggal produksi benar-benar dimulai;
--                          actual_end_date = tanggal selesai, terisi saat
--                          completed
--   planned_quantity     : jumlah produk jadi yang direncanakan, satuan dasar
--                          produk
--   produced_quantity    : hasil baik yang lolos QC dan masuk gudang
--   rejected_quantity    : hasil yang gagal QC (rusak, cacat) dan tidak masuk
--                          stok jual
--
-- Penjelasan kolom utama production_order_item:
--   product_id           : bahan baku yang dibutuhkan, disalin dari
--                          bom_item.component_product_id
--   conversion_factor    : isi satu uom_id dalam satuan dasar bahan, disalin
--                          bersama satuan bom_item saat perintah dibuat; stok
--                          bahan berkurang issued_quantity x conversion_factor
--   required_quantity    : kebutuhan = bom_item.quantity x (planned_quantity /
--                          output_quantity) x (1 + scrap_percent / 100)
--   issued_quantity      : jumlah yang sudah dikeluarkan dari gudang bahan
--                          untuk perintah ini; boleh lebih besar dari
--                          required_quantity bila ada pemakaian lebih
--   unit_cost            : biaya per satuan saat bahan dikeluarkan (metode
--                          rata-rata gudang)
--
-- Status workflow (header):
--   draft       → disusun PPIC; qty, jadwal dan BOM masih boleh diubah
--   released    → dirilis ke lantai produksi; kebutuhan bahan dikunci dan bahan
--                 boleh dikeluarkan, work_order dibuat
--   in_progress → produksi berjalan (actual_start_date terisi); hasil
--                 dilaporkan bertahap
--   completed   → produksi selesai; produced_quantity dan rejected_quantity
--                 final, sisa bahan dikembalikan ke gudang
--   cancelled   → dibatalkan sebelum produksi dimulai; bahan yang sudah
--                 dikeluarkan dikembalikan
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   bill_of_materials : BOM-202605-0001 (versi 1, obsolete), BOM-202605-0002
--                       (versi 2, active) untuk SKU-FRN-0001
--   warehouse         : WH-JKT-02
--   product           : SKU-RM-0001, SKU-RM-0002, SKU-RM-0003
--   uom               : PCS, KG, LTR
--
-- Tabel referensi contoh data (production_order):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-------------------+-------------------+--------------------+------------------+------------------+-------------------+-------------------+-------------+
-- | production_number | bill_of_materials | planned_start_date | planned_end_date | planned_quantity | produced_quantity | rejected_quantity | status      |
-- +-------------------+-------------------+--------------------+------------------+------------------+-------------------+-------------------+-------------+
-- | MO-202605-0001    | BOM-202605-0002   | 2026-05-11         | 2026-05-15       |            10.00 |              9.00 |              1.00 | completed   |
-- | MO-202605-0002    | BOM-202605-0002   | 2026-05-18         | 2026-05-26       |            20.00 |              0.00 |              0.00 | in_progress |
-- | MO-202605-0003    | BOM-202605-0002   | 2026-05-28         | 2026-06-04       |            15.00 |              0.00 |              0.00 | released    |
-- | MO-202605-0004    | BOM-202605-0002   | 2026-06-08         | 2026-06-12       |             5.00 |              0.00 |              0.00 | draft       |
-- | MO-202605-0005    | BOM-202605-0001   | 2026-05-11         | 2026-05-15       |            10.00 |              0.00 |              0.00 | cancelled   |
-- +-------------------+-------------------+--------------------+------------------+------------------+-------------------+-------------------+-------------+
--
-- Semua contoh memakai warehouse WH-JKT-02 sebagai gudang penerima hasil.
--
-- Tabel referensi contoh data (production_order_item):
--
-- +------------------+---------+-------------+-----+-------------------+-----------------+-----------+
-- | production_order | line_no | product     | uom | required_quantity | issued_quantity | unit_cost |
-- +------------------+---------+-------------+-----+-------------------+-----------------+-----------+
-- | MO-202605-0001   |       1 | SKU-RM-0001 | PCS |           30.0000 |         30.0000 | 280000.00 |
-- | MO-202605-0001   |       2 | SKU-RM-0002 | KG  |            2.6250 |          2.7000 |  48000.00 |
-- | MO-202605-0001   |       3 | SKU-RM-0003 | LTR |            5.5000 |          5.5000 |  76000.00 |
-- | MO-202605-0002   |       1 | SKU-RM-0001 | PCS |           60.0000 |         60.0000 | 280000.00 |
-- | MO-202605-0002   |       2 | SKU-RM-0002 | KG  |            5.2500 |          5.2500 |  48000.00 |
-- | MO-202605-0002   |       3 | SKU-RM-0003 | LTR |           11.0000 |          4.4000 |  76000.00 |
-- +------------------+---------+-------------+-----+-------------------+-----------------+-----------+
--
-- Semua baris memakai satuan dasar bahannya (PCS, KG, LTR), jadi
-- conversion_factor 1.0000 di setiap baris.
--
-- Perhitungan MO-202605-0001 (BOM-202605-0002, 10 meja): papan 3.0000 x 10 =
-- 30.0000 PCS; sekrup 0.2500 x 10 x 1.05 = 2.6250 KG (dikeluarkan 2.7000 karena
-- ditimbang per 0.1 KG); pernis 0.5000 x 10 x 1.10 = 5.5000 LTR.
-- Biaya bahan MO-202605-0001 = 30 x 280000.00 + 2.7 x 48000.00 + 5.5 x 76000.00
-- = 8947600.00 untuk 9 meja baik, atau 994177.78 per meja; satu meja reject
-- karena pernis bergelembung (QC-202605-0002). Hasil baik diterima di WH-JKT-02
-- lewat SIN-202605-0002 (production_output, lot LOT-FRN-260515).
-- MO-202605-0005 dibuat dengan BOM versi lama dan dibatalkan sebelum dirilis;
-- penggantinya MO-202605-0001. Di MO-202605-0002 pernis dikeluarkan bertahap:
-- baru 4.4000 LTR untuk 8 meja pertama (8 x 0.5000 x 1.10), dan belum ada hasil
-- yang lolos QC.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Baris item disalin dari bom_item saat perintah produksi dibuat atau
--    dirilis, sehingga perubahan BOM sesudahnya tidak mengubah kebutuhan
--    perintah yang sedang berjalan.
-- 2. Aturan lintas kolom (planned_end_date >= planned_start_date,
--    produced_quantity + rejected_quantity <= planned_quantity kecuali ada
--    toleransi lebih produksi) tidak bisa ditulis sebagai CHECK satu kolom;
--    validasi di aplikasi.
-- 3. Hanya BOM berstatus active pada planned_start_date yang boleh dipilih saat
--    draft; BOM obsolete tetap bisa dirujuk perintah lama.
-- 4. issued_quantity diperbarui oleh dokumen pengeluaran bahan (material issue)
--    dalam transaksi yang sama; jangan mengubahnya langsung dari layar perintah
--    produksi.
-- 5. Hapus perintah produksi hanya selama status draft; item ikut terhapus
--    karena fk_production_order_item_header memakai ON DELETE CASCADE. Setelah
--    released, gunakan status cancelled.
-- 6. Saat completed, hasil baik (produced_quantity) diterima ke warehouse_id
--    dengan nilai biaya bahan aktual; selisih terhadap standard_cost BOM
--    dilaporkan sebagai varians produksi.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
