-- ============================================================================
-- BILL OF MATERIALS TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Bill of Materials (BOM): resep produksi satu produk jadi per
--              versi, berisi jumlah hasil, tanggal berlaku dan biaya standar;
--              item berisi komponen atau bahan baku, jumlah per hasil, satuan,
--              persentase susut dan biayanya.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel bill_of_materials dan
--              bom_item dan diam-diam menghapus foreign key (dan view) tabel
--              lain yang merujuk ke keduanya: di katalog ini 1 foreign key, di
--              tabel production_order. Skrip ini tidak membuatnya kembali. Di
--              database berisi data, jangan jalankan ulang skrip ini; ubah
--              tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master product dan uom harus sudah ada sebelum script ini
-- dijalankan; bill_of_materials dibuat sebelum bom_item. Urutan insert: header
-- BOM lebih dulu, lalu baris komponennya. Menghapus bill_of_materials ikut
-- menghapus semua komponennya (CASCADE); produk dan satuan yang dipakai BOM
-- tidak bisa dihapus (RESTRICT), begitu pula BOM yang sudah dipakai
-- production_order.
-- Constraint dan index tabel header memakai nama pendek bom (uq_bom_number,
-- fk_bom_product) agar tetap ringkas.
--
-- Relasi bill_of_materials:
--   product_id → product.product_id (RESTRICT, NOT NULL)
--
-- Relasi bom_item:
--   bill_of_materials_id → bill_of_materials.bill_of_materials_id (CASCADE, NOT NULL)
--   component_product_id → product.product_id (RESTRICT, NOT NULL)
--   uom_id → uom.uom_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS bom_item CASCADE;
DROP TABLE IF EXISTS bill_of_materials CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: bill_of_materials (HEADER)
-- Description: Header BOM: produk jadi, versi dan biaya standar
-- ----------------------------------------------------------------------------
CREATE TABLE bill_of_materials (
    bill_of_materials_id VARCHAR(36) PRIMARY KEY,
    bom_number           VARCHAR(20) NOT NULL,
    product_id           VARCHAR(36) NOT NULL,
    version_no           INTEGER NOT NULL DEFAULT 1,
    effective_date       DATE NOT NULL DEFAULT CURRENT_DATE,
    output_quantity      NUMERIC(15,2) NOT NULL DEFAULT 1,
    description          VARCHAR(255),
    standard_cost        NUMERIC(15,2) NOT NULL DEFAULT 0,
    status               VARCHAR(20) NOT NULL DEFAULT 'draft',
    notes                VARCHAR(255),
    created_at           TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by           VARCHAR(70),
    updated_at           TIMESTAMP,
    updated_by           VARCHAR(70),

    CONSTRAINT uq_bom_number UNIQUE (bom_number),
    CONSTRAINT chk_bom_version_no CHECK (version_no > 0),
    CONSTRAINT chk_bom_output_quantity CHECK (output_quantity > 0),
    CONSTRAINT chk_bom_status CHECK (status IN ('draft', 'active', 'obsolete')),

    CONSTRAINT fk_bom_product FOREIGN KEY (product_id)
        REFERENCES product(product_id) ON DELETE RESTRICT
);

CREATE INDEX idx_bom_product ON bill_of_materials(product_id);
CREATE INDEX idx_bom_effective_date ON bill_of_materials(effective_date);
CREATE INDEX idx_bom_status ON bill_of_materials(status);

-- ----------------------------------------------------------------------------
-- Table: bom_item (DETAIL)
-- Description: Komponen atau bahan baku dalam satu BOM
-- ----------------------------------------------------------------------------
CREATE TABLE bom_item (
    bom_item_id          VARCHAR(36) PRIMARY KEY,
    bill_of_materials_id VARCHAR(36) NOT NULL,
    line_no              INTEGER NOT NULL,
    component_product_id VARCHAR(36) NOT NULL,
    quantity             NUMERIC(15,4) NOT NULL,
    uom_id               VARCHAR(36) NOT NULL,
    scrap_percent        NUMERIC(5,2) NOT NULL DEFAULT 0,
    unit_cost            NUMERIC(15,2) NOT NULL DEFAULT 0,
    line_cost            NUMERIC(15,2) NOT NULL DEFAULT 0,
    created_at           TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by           VARCHAR(70),
    updated_at           TIMESTAMP,
    updated_by           VARCHAR(70),

    CONSTRAINT uq_bom_item_line UNIQUE (bill_of_materials_id, line_no),
    CONSTRAINT chk_bom_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_bom_item_quantity CHECK (quantity > 0),
    CONSTRAINT chk_bom_item_scrap_percent CHECK (scrap_percent >= 0 AND scrap_percent <= 100),

    CONSTRAINT fk_bom_item_header FOREIGN KEY (bill_of_materials_id)
        REFERENCES bill_of_materials(bill_of_materials_id) ON DELETE CASCADE,
    CONSTRAINT fk_bom_item_component_product FOREIGN KEY (component_product_id)
        REFERENCES product(product_id) ON DELETE RESTRICT,
    CONSTRAINT fk_bom_item_uom FOREIGN KEY (uom_id)
        REFERENCES uom(uom_id) ON DELETE RESTRICT
);

CREATE INDEX idx_bom_item_component_product ON bom_item(component_product_id);
CREATE INDEX idx_bom_item_uom ON bom_item(uom_id);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama bill_of_materials:
--   bom_number           : nomor BOM, format BOM-YYYYMM-NNNN, unik; setiap
--                          versi baru mendapat nomor baru
--   product_id           : produk jadi yang dihasilkan (product_type
--                          finished_good)
--   version_no           : nomor versi resep untuk produk yang sama, mulai 1
--   effective_date       : tanggal BOM mulai boleh dipakai perintah produksi
--   output_quantity      : jumlah produk jadi yang dihasilkan satu resep, dalam
--                          satuan dasar produk; quantity item berlaku untuk
--                          jumlah ini
--   standard_cost        : jumlah line_cost semua item dibagi output_quantity =
--                          biaya bahan standar per satu produk jadi
--
-- Penjelasan kolom utama bom_item:
--   component_product_id : bahan baku atau komponen (biasanya product_type
--                          raw_material); tidak boleh sama dengan product_id
--                          header
--   quantity             : jumlah komponen untuk output_quantity hasil, empat
--                          desimal karena pemakaian bisa pecahan (0.2500 KG)
--   uom_id               : satuan quantity; sama dengan satuan dasar komponen
--                          atau satuan yang punya konversi
--   scrap_percent        : susut atau sisa potong yang diperkirakan (0 - 100);
--                          kebutuhan = quantity x (1 + scrap_percent / 100)
--   unit_cost            : biaya standar per satuan komponen (harga beli
--                          terakhir atau rata-rata)
--   line_cost            : quantity x (1 + scrap_percent / 100) x unit_cost
--
-- Status workflow (header):
--   draft    → resep disusun atau diuji; belum boleh dipakai production_order
--   active   → resep berlaku sejak effective_date; dipakai production_order dan
--              perhitungan biaya standar produk
--   obsolete → diganti versi baru; tetap disimpan karena production_order lama
--              merujuk ke BOM ini
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   product : SKU-FRN-0001, SKU-RM-0001, SKU-RM-0002, SKU-RM-0003
--   uom     : PCS, KG, LTR
--
-- Tabel referensi contoh data (bill_of_materials):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------+--------------+------------+----------------+-----------------+---------------+----------+
-- | bom_number      | product      | version_no | effective_date | output_quantity | standard_cost | status   |
-- +-----------------+--------------+------------+----------------+-----------------+---------------+----------+
-- | BOM-202605-0001 | SKU-FRN-0001 |          1 | 2026-05-04     |            1.00 |    1045280.00 | obsolete |
-- | BOM-202605-0002 | SKU-FRN-0001 |          2 | 2026-05-11     |            1.00 |     894400.00 | active   |
-- | BOM-202605-0003 | SKU-FRN-0001 |          3 | 2026-06-01     |            1.00 |     712600.00 | draft    |
-- +-----------------+--------------+------------+----------------+-----------------+---------------+----------+
--
-- Tabel referensi contoh data (bom_item):
--
-- +-------------------+---------+-------------------+----------+-----+---------------+-----------+-----------+
-- | bill_of_materials | line_no | component_product | quantity | uom | scrap_percent | unit_cost | line_cost |
-- +-------------------+---------+-------------------+----------+-----+---------------+-----------+-----------+
-- | BOM-202605-0001   |       1 | SKU-RM-0001       |   3.5000 | PCS |          0.00 | 280000.00 | 980000.00 |
-- | BOM-202605-0001   |       2 | SKU-RM-0002       |   0.3000 | KG  |          5.00 |  48000.00 |  15120.00 |
-- | BOM-202605-0001   |       3 | SKU-RM-0003       |   0.6000 | LTR |         10.00 |  76000.00 |  50160.00 |
-- | BOM-202605-0002   |       1 | SKU-RM-0001       |   3.0000 | PCS |          0.00 | 280000.00 | 840000.00 |
-- | BOM-202605-0002   |       2 | SKU-RM-0002       |   0.2500 | KG  |          5.00 |  48000.00 |  12600.00 |
-- | BOM-202605-0002   |       3 | SKU-RM-0003       |   0.5000 | LTR |         10.00 |  76000.00 |  41800.00 |
-- | BOM-202605-0003   |       1 | SKU-RM-0001       |   2.5000 | PCS |          0.00 | 280000.00 | 700000.00 |
-- | BOM-202605-0003   |       2 | SKU-RM-0002       |   0.2500 | KG  |          5.00 |  48000.00 |  12600.00 |
-- +-------------------+---------+-------------------+----------+-----+---------------+-----------+-----------+
--
-- Perhitungan BOM-202605-0002: papan 3.0000 x 280000.00 = 840000.00; sekrup
-- 0.2500 x 1.05 x 48000.00 = 12600.00; pernis 0.5000 x 1.10 x 76000.00 =
-- 41800.00; standard_cost = 894400.00 per meja.
-- unit_cost memakai harga beli terakhir dari PO-202605-0003 (papan 280000.00,
-- sekrup 48000.00, pernis 76000.00). BOM-202605-0003 masih draft dan baris
-- pernisnya belum ditambahkan, sehingga standard_cost-nya belum lengkap.
-- cost_price SKU-FRN-0001 di master product (1250000.00) lebih besar dari
-- standard_cost karena juga memuat tenaga kerja dan overhead pabrik.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Satu produk hanya boleh punya satu BOM active pada satu tanggal. Aturan
--    ini melibatkan product_id, status dan effective_date sehingga divalidasi
--    di aplikasi: saat versi baru diaktifkan, versi lama diubah menjadi
--    obsolete dalam transaksi yang sama.
-- 2. BOM active dan obsolete tidak diubah isinya; perubahan resep selalu lewat
--    versi baru agar production_order lama tetap bisa dijelaskan biayanya.
-- 3. Hapus BOM hanya selama status draft; komponennya ikut terhapus karena
--    fk_bom_item_header memakai ON DELETE CASCADE. BOM yang sudah dipakai
--    production_order tidak bisa dihapus (RESTRICT).
-- 4. standard_cost dan line_cost adalah nilai turunan; hitung ulang saat item
--    berubah atau saat harga beli berubah (roll-up biaya), lalu salin ke
--    cost_price produk jadi bila kebijakan perusahaan memakai standard costing.
-- 5. Komponen yang juga barang setengah jadi boleh punya BOM sendiri (BOM
--    bertingkat); aplikasi harus menolak siklus (produk A memakai B yang
--    memakai A).
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
