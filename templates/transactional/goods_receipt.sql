-- ============================================================================
-- GOODS RECEIPT TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Penerimaan barang (Goods Receipt Note) dari supplier
--              berdasarkan Purchase Order: header berisi PO, gudang penerima,
--              surat jalan supplier, petugas penerima dan waktu posting; item
--              berisi qty diterima, qty ditolak, harga pokok dan batch per
--              baris PO.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel goods_receipt dan
--              goods_receipt_item dan diam-diam menghapus foreign key (dan
--              view) tabel lain yang merujuk ke keduanya: di katalog ini 1
--              foreign key, di tabel purchase_return. Skrip ini tidak
--              membuatnya kembali. Di database berisi data, jangan jalankan
--              ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master warehouse, product dan uom serta template
-- purchase_order (dengan purchase_order_item) harus sudah ada sebelum script
-- ini dijalankan; goods_receipt dibuat sebelum goods_receipt_item. Urutan
-- insert: header goods_receipt lebih dulu, lalu barisnya.
--
-- Menghapus goods_receipt ikut menghapus semua itemnya (CASCADE); itu hanya
-- boleh terjadi selama draft. PO, gudang, produk dan satuan yang sudah dipakai
-- penerimaan tidak bisa dihapus (RESTRICT). Supplier tidak disimpan di sini:
-- supplier diambil lewat purchase_order.supplier_id. purchase_order_item_id
-- boleh kosong untuk barang yang datang di luar PO (bonus dari supplier).
-- Template purchase_return merujuk ke tabel ini, jadi jalankan script ini
-- lebih dulu.
--
-- Relasi goods_receipt:
--   purchase_order_id → purchase_order.purchase_order_id (RESTRICT, NOT NULL)
--   warehouse_id → warehouse.warehouse_id (RESTRICT, NOT NULL)
--
-- Relasi goods_receipt_item:
--   goods_receipt_id → goods_receipt.goods_receipt_id (CASCADE, NOT NULL)
--   purchase_order_item_id → purchase_order_item.purchase_order_item_id (RESTRICT, nullable)
--   product_id → product.product_id (RESTRICT, NOT NULL)
--   uom_id → uom.uom_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS goods_receipt_item CASCADE;
DROP TABLE IF EXISTS goods_receipt CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: goods_receipt (HEADER)
-- Description: Header penerimaan barang dari supplier
-- ----------------------------------------------------------------------------
CREATE TABLE goods_receipt (
    goods_receipt_id         VARCHAR(36) PRIMARY KEY,
    receipt_number           VARCHAR(20) NOT NULL,
    receipt_date             DATE NOT NULL DEFAULT CURRENT_DATE,
    purchase_order_id        VARCHAR(36) NOT NULL,
    warehouse_id             VARCHAR(36) NOT NULL,
    supplier_delivery_number VARCHAR(50),
    received_by              VARCHAR(70),
    posted_at                TIMESTAMP,
    posted_by                VARCHAR(70),
    status                   VARCHAR(20) NOT NULL DEFAULT 'draft',
    notes                    VARCHAR(255),
    created_at               TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by               VARCHAR(70),
    updated_at               TIMESTAMP,
    updated_by               VARCHAR(70),

    CONSTRAINT uq_goods_receipt_number UNIQUE (receipt_number),
    CONSTRAINT chk_goods_receipt_status CHECK (status IN ('draft', 'received', 'posted', 'cancelled')),

    CONSTRAINT fk_goods_receipt_purchase_order FOREIGN KEY (purchase_order_id)
        REFERENCES purchase_order(purchase_order_id) ON DELETE RESTRICT,
    CONSTRAINT fk_goods_receipt_warehouse FOREIGN KEY (warehouse_id)
        REFERENCES warehouse(warehouse_id) ON DELETE RESTRICT
);

CREATE INDEX idx_goods_receipt_purchase_order ON goods_receipt(purchase_order_id);
CREATE INDEX idx_goods_receipt_warehouse_date ON goods_receipt(warehouse_id, receipt_date);
CREATE INDEX idx_goods_receipt_date ON goods_receipt(receipt_date);
CREATE INDEX idx_goods_receipt_status ON goods_receipt(status);
CREATE INDEX idx_goods_receipt_supplier_delivery ON goods_receipt(supplier_delivery_number);

-- ----------------------------------------------------------------------------
-- Table: goods_receipt_item (DETAIL)
-- Description: Barang yang diterima dalam satu penerimaan
-- ----------------------------------------------------------------------------
CREATE TABLE goods_receipt_item (
    goods_receipt_item_id  VARCHAR(36) PRIMARY KEY,
    goods_receipt_id       VARCHAR(36) NOT NULL,
    line_no                INTEGER NOT NULL,
    purchase_order_item_id VARCHAR(36),
    product_id             VARCHAR(36) NOT NULL,
    received_quantity      NUMERIC(15,2) NOT NULL,
    rejected_quantity      NUMERIC(15,2) NOT NULL DEFAULT 0,
    uom_id                 VARCHAR(36) NOT NULL,
    conversion_factor      NUMERIC(15,4) NOT NULL DEFAULT 1,
    unit_cost              NUMERIC(15,2) NOT NULL DEFAULT 0,
    batch_number           VARCHAR(50),
    created_at             TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by             VARCHAR(70),
    updated_at             TIMESTAMP,
    updated_by             VARCHAR(70),

    CONSTRAINT uq_goods_receipt_item_line UNIQUE (goods_receipt_id, line_no),
    CONSTRAINT chk_goods_receipt_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_goods_receipt_item_received_quantity CHECK (received_quantity > 0),
    CONSTRAINT chk_goods_receipt_item_rejected_quantity CHECK (rejected_quantity >= 0),
    CONSTRAINT chk_goods_receipt_item_conversion_factor CHECK (conversion_factor > 0),

    CONSTRAINT fk_goods_receipt_item_header FOREIGN KEY (goods_receipt_id)
        REFERENCES goods_receipt(goods_receipt_id) ON DELETE CASCADE,
    CONSTRAINT fk_goods_receipt_item_purchase_order_item FOREIGN KEY (purchase_order_item_id)
        REFERENCES purchase_order_item(purchase_order_item_id) ON DELETE RESTRICT,
    CONSTRAINT fk_goods_receipt_item_product FOREIGN KEY (product_id)
        REFERENCES product(product_id) ON DELETE RESTRICT,
    CONSTRAINT fk_goods_receipt_item_uom FOREIGN KEY (uom_id)
        REFERENCES uom(uom_id) ON DELETE RESTRICT
);

CREATE INDEX idx_goods_receipt_item_purchase_order_item ON goods_receipt_item(purchase_order_item_id);
CREATE INDEX idx_goods_receipt_item_product ON goods_receipt_item(product_id);
CREATE INDEX idx_goods_receipt_item_uom ON goods_receipt_item(uom_id);
CREATE INDEX idx_goods_receipt_item_batch ON goods_receipt_item(batch_number);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama goods_receipt:
--   receipt_number           : nomor penerimaan, format GRN-YYYYMM-NNNN, unik
--   receipt_date             : tanggal barang tiba di gudang (default hari
--                              ini)
--   purchase_order_id        : PO yang dipenuhi; satu PO boleh diterima
--                              beberapa kali
--   warehouse_id             : gudang penerima; biasanya sama dengan
--                              purchase_order.warehouse_id
--   supplier_delivery_number : nomor surat jalan supplier; dicocokkan saat
--                              faktur supplier datang
--   received_by              : username petugas gudang yang menghitung dan
--                              menandatangani penerimaan
--   posted_at                : waktu penerimaan dibukukan ke persediaan (WIB);
--                              posted_by = username yang memposting
--
-- Penjelasan kolom utama goods_receipt_item:
--   purchase_order_item_id : baris PO yang dipenuhi; kosong untuk barang bonus
--                            di luar PO
--   received_quantity      : qty yang datang menurut hitungan fisik
--   rejected_quantity      : bagian dari received_quantity yang ditolak saat
--                            inspeksi dan langsung dibawa kembali pengantar;
--                            qty masuk stok = received_quantity -
--                            rejected_quantity
--   uom_id                 : satuan penerimaan, sama dengan satuan baris PO
--   conversion_factor      : isi satu uom_id dalam satuan dasar produk (BOX
--                            pulpen = 12), disalin dari konversi produk saat
--                            baris dibuat; stok dan harga pokok rata-rata
--                            dihitung dalam satuan dasar
--   unit_cost              : harga pokok per satuan: harga neto PO setelah
--                            diskon baris; diskon header dialokasikan saat
--                            posted
--   batch_number           : nomor batch atau lot dari supplier; wajib untuk
--                            barang yang dilacak batch
--
-- Status workflow (header):
--   draft     → dicatat saat barang datang; qty masih dihitung dan diperiksa
--   received  → hitungan dan inspeksi selesai: stok bertambah dan
--               received_quantity di purchase_order_item diperbarui
--   posted    → dibukukan: jurnal persediaan dibuat dengan nilai unit_cost;
--               isi dikunci
--   cancelled → dibatalkan selagi draft, misalnya salah memilih PO
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   purchase_order : PO-202605-0001, PO-202605-0002, PO-202605-0003 (dengan
--                    itemnya, dari template purchase_order)
--   warehouse      : WH-JKT-01
--   product        : SKU-ATK-0001, SKU-ATK-0002, SKU-ELK-0001, SKU-RM-0001,
--                    SKU-RM-0002, SKU-RM-0003
--   uom            : PCS, BOX, KG, LTR
--
-- Tabel referensi contoh data (goods_receipt):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------+--------------+----------------+--------------------------+-----------+
-- | receipt_number  | receipt_date | purchase_order | supplier_delivery_number | status    |
-- +-----------------+--------------+----------------+--------------------------+-----------+
-- | GRN-202605-0001 | 2026-05-11   | PO-202605-0001 | SJ/KNA/2605/0231         | posted    |
-- | GRN-202605-0002 | 2026-05-13   | PO-202605-0002 | SJ-ES-26-05-118          | posted    |
-- | GRN-202605-0003 | 2026-05-13   | PO-202605-0001 | SJ-ES-26-05-118          | cancelled |
-- | GRN-202605-0004 | 2026-05-20   | PO-202605-0003 | SJ-KJM-0520              | draft     |
-- +-----------------+--------------+----------------+--------------------------+-----------+
--
-- Semua contoh: warehouse WH-JKT-01, received_by rudi.hartono.
--
-- Tabel referensi contoh data (goods_receipt_item):
-- (purchase_order_item ditulis sebagai nomor PO / line_no)
--
-- +-----------------+---------+---------------------+--------------+-------------------+-------------------+-----+-------------------+-----------+--------------+
-- | goods_receipt   | line_no | purchase_order_item | product      | received_quantity | rejected_quantity | uom | conversion_factor | unit_cost | batch_number |
-- +-----------------+---------+---------------------+--------------+-------------------+-------------------+-----+-------------------+-----------+--------------+
-- | GRN-202605-0001 |       1 | PO-202605-0001 / 1  | SKU-ATK-0001 |            100.00 |              0.00 | BOX |            1.0000 | 200000.00 | (kosong)     |
-- | GRN-202605-0001 |       2 | PO-202605-0001 / 2  | SKU-ATK-0002 |             20.00 |              0.00 | BOX |           12.0000 |  85000.00 | (kosong)     |
-- | GRN-202605-0002 |       1 | PO-202605-0002 / 1  | SKU-ELK-0001 |             50.00 |              2.00 | PCS |            1.0000 | 140000.00 | ES-MW-2604   |
-- | GRN-202605-0004 |       1 | PO-202605-0003 / 1  | SKU-RM-0001  |             40.00 |              0.00 | PCS |            1.0000 | 280000.00 | JT-2605-A    |
-- | GRN-202605-0004 |       2 | PO-202605-0003 / 2  | SKU-RM-0002  |             25.00 |              0.00 | KG  |            1.0000 |  48000.00 | (kosong)     |
-- | GRN-202605-0004 |       3 | PO-202605-0003 / 3  | SKU-RM-0003  |             18.00 |              0.00 | LTR |            1.0000 |  76000.00 | PK-2605      |
-- +-----------------+---------+---------------------+--------------+-------------------+-------------------+-----+-------------------+-----------+--------------+
--
-- Alur dokumen: GRN-202605-0001 menerima PO-202605-0001 penuh dan menjadi
-- dasar PINV-202605-0001. Di GRN-202605-0002 dua mouse ditolak saat inspeksi,
-- jadi stok bertambah 48 PCS dan PO-202605-0002 baris 1 tercatat received
-- 48.00. GRN-202605-0003 salah memilih PO dan dibatalkan, lalu dicatat ulang
-- sebagai GRN-202605-0002. GRN-202605-0004 masih draft: pernis baru datang 18
-- dari 20 LTR, sisa 2 LTR tetap terbuka di PO-202605-0003.
--
-- Nilai persediaan GRN-202605-0002 = (50.00 - 2.00) x 140000.00 = 6720000.00,
-- sama dengan DPP faktur supplier PINV-202605-0002. Pulpen GRN-202605-0001
-- dibeli per BOX: stok bertambah 20.00 x 12.0000 = 240 PCS dengan harga pokok
-- 85000.00 / 12 = 7083.33 per PCS.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Stok bertambah saat status received sebesar (received_quantity -
--    rejected_quantity) x conversion_factor per baris, dalam satuan dasar
--    produk; aturan rejected_quantity <= received_quantity melibatkan dua
--    kolom, validasi di aplikasi.
-- 2. Saat posted aplikasi membuat jurnal: debit 1-1400 Persediaan Barang,
--    kredit 2-1110 Barang Diterima Belum Ditagih (GRNI) yang nanti dihapus
--    oleh purchase_invoice. Diskon header PO dialokasikan ke unit_cost secara
--    proporsional sebelum jurnal dibuat.
-- 3. Total qty penerimaan untuk satu purchase_order_item tidak boleh melebihi
--    qty PO ditambah toleransi lebih kirim (misalnya 5%); validasi di aplikasi
--    dengan mengunci baris PO.
-- 4. Hapus goods_receipt hanya selama draft; item ikut terhapus karena
--    fk_goods_receipt_item_header memakai ON DELETE CASCADE. Penerimaan yang
--    sudah received dikoreksi dengan purchase_return, bukan dihapus.
-- 5. Barang yang rusak setelah diterima tidak dicatat sebagai
--    rejected_quantity, melainkan dikembalikan lewat purchase_return yang
--    merujuk ke penerimaan ini.
-- 6. Indeks supplier_delivery_number dipakai saat mencocokkan faktur supplier;
--    indeks (warehouse_id, receipt_date) dipakai laporan barang masuk harian
--    per gudang.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
