-- ============================================================================
-- PURCHASE ORDER TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Pesanan pembelian (Purchase Order) ke supplier: header berisi
--              supplier, gudang tujuan, tanggal kedatangan, mata uang, termin,
--              total dan persetujuan; item berisi produk, qty, harga beli,
--              diskon, PPN dan qty yang sudah diterima per baris.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel purchase_order dan
--              purchase_order_item dan diam-diam menghapus foreign key (dan
--              view) tabel lain yang merujuk ke keduanya: di katalog ini 3
--              foreign key, di tabel goods_receipt, goods_receipt_item,
--              purchase_invoice. Skrip ini tidak membuatnya kembali. Di
--              database berisi data, jangan jalankan ulang skrip ini; ubah
--              tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master supplier, warehouse, product dan uom harus sudah
-- ada sebelum script ini dijalankan; purchase_order dibuat sebelum
-- purchase_order_item. Urutan insert: header purchase_order lebih dulu, lalu
-- baris purchase_order_item.
--
-- Menghapus purchase_order ikut menghapus semua itemnya (CASCADE); itu hanya
-- boleh terjadi selama draft. Supplier, gudang, produk dan satuan yang sudah
-- dipakai PO tidak bisa dihapus (RESTRICT); master dinonaktifkan, PO
-- dibatalkan lewat status. currency_code disimpan sebagai kode dari master
-- currency tanpa foreign key. Template goods_receipt dan purchase_invoice
-- merujuk ke tabel ini, jadi jalankan script ini lebih dulu.
--
-- Relasi purchase_order:
--   supplier_id → supplier.supplier_id (RESTRICT, NOT NULL)
--   warehouse_id → warehouse.warehouse_id (RESTRICT, NOT NULL)
--
-- Relasi purchase_order_item:
--   purchase_order_id → purchase_order.purchase_order_id (CASCADE, NOT NULL)
--   product_id → product.product_id (RESTRICT, NOT NULL)
--   uom_id → uom.uom_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS purchase_order_item CASCADE;
DROP TABLE IF EXISTS purchase_order CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: purchase_order (HEADER)
-- Description: Header pesanan pembelian ke supplier
-- ----------------------------------------------------------------------------
CREATE TABLE purchase_order (
    purchase_order_id VARCHAR(36) PRIMARY KEY,
    order_number      VARCHAR(20) NOT NULL,
    order_date        DATE NOT NULL DEFAULT CURRENT_DATE,
    expected_date     DATE,
    supplier_id       VARCHAR(36) NOT NULL,
    warehouse_id      VARCHAR(36) NOT NULL,
    currency_code     VARCHAR(10) NOT NULL DEFAULT 'IDR',
    exchange_rate     NUMERIC(15,4) NOT NULL DEFAULT 1,
    payment_term_days INTEGER NOT NULL DEFAULT 30,
    subtotal          NUMERIC(15,2) NOT NULL DEFAULT 0,
    discount_amount   NUMERIC(15,2) NOT NULL DEFAULT 0,
    tax_amount        NUMERIC(15,2) NOT NULL DEFAULT 0,
    total_amount      NUMERIC(15,2) NOT NULL DEFAULT 0,
    approved_by       VARCHAR(70),
    approved_at       TIMESTAMP,
    status            VARCHAR(20) NOT NULL DEFAULT 'draft',
    notes             VARCHAR(255),
    created_at        TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by        VARCHAR(70),
    updated_at        TIMESTAMP,
    updated_by        VARCHAR(70),

    CONSTRAINT uq_purchase_order_number UNIQUE (order_number),
    CONSTRAINT chk_purchase_order_exchange_rate CHECK (exchange_rate > 0),
    CONSTRAINT chk_purchase_order_payment_term CHECK (payment_term_days >= 0),
    CONSTRAINT chk_purchase_order_total_amount CHECK (total_amount >= 0),
    CONSTRAINT chk_purchase_order_status CHECK (status IN ('draft', 'approved', 'sent', 'partially_received', 'completed', 'cancelled')),

    CONSTRAINT fk_purchase_order_supplier FOREIGN KEY (supplier_id)
        REFERENCES supplier(supplier_id) ON DELETE RESTRICT,
    CONSTRAINT fk_purchase_order_warehouse FOREIGN KEY (warehouse_id)
        REFERENCES warehouse(warehouse_id) ON DELETE RESTRICT
);

CREATE INDEX idx_purchase_order_supplier_status ON purchase_order(supplier_id, status);
CREATE INDEX idx_purchase_order_warehouse ON purchase_order(warehouse_id);
CREATE INDEX idx_purchase_order_date ON purchase_order(order_date);
CREATE INDEX idx_purchase_order_expected_date ON purchase_order(expected_date);
CREATE INDEX idx_purchase_order_status ON purchase_order(status);

-- ----------------------------------------------------------------------------
-- Table: purchase_order_item (DETAIL)
-- Description: Baris produk yang dipesan dalam satu purchase order
-- ----------------------------------------------------------------------------
CREATE TABLE purchase_order_item (
    purchase_order_item_id VARCHAR(36) PRIMARY KEY,
    purchase_order_id      VARCHAR(36) NOT NULL,
    line_no                INTEGER NOT NULL,
    product_id             VARCHAR(36) NOT NULL,
    quantity               NUMERIC(15,2) NOT NULL,
    uom_id                 VARCHAR(36) NOT NULL,
    unit_price             NUMERIC(15,2) NOT NULL DEFAULT 0,
    discount_percent       NUMERIC(5,2) NOT NULL DEFAULT 0,
    tax_percent            NUMERIC(5,2) NOT NULL DEFAULT 0,
    line_total             NUMERIC(15,2) NOT NULL DEFAULT 0,
    received_quantity      NUMERIC(15,2) NOT NULL DEFAULT 0,
    created_at             TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by             VARCHAR(70),
    updated_at             TIMESTAMP,
    updated_by             VARCHAR(70),

    CONSTRAINT uq_purchase_order_item_line UNIQUE (purchase_order_id, line_no),
    CONSTRAINT chk_purchase_order_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_purchase_order_item_quantity CHECK (quantity > 0),
    CONSTRAINT chk_purchase_order_item_unit_price CHECK (unit_price >= 0),
    CONSTRAINT chk_purchase_order_item_discount CHECK (discount_percent >= 0 AND discount_percent <= 100),
    CONSTRAINT chk_purchase_order_item_received_quantity CHECK (received_quantity >= 0),

    CONSTRAINT fk_purchase_order_item_header FOREIGN KEY (purchase_order_id)
        REFERENCES purchase_order(purchase_order_id) ON DELETE CASCADE,
    CONSTRAINT fk_purchase_order_item_product FOREIGN KEY (product_id)
        REFERENCES product(product_id) ON DELETE RESTRICT,
    CONSTRAINT fk_purchase_order_item_uom FOREIGN KEY (uom_id)
        REFERENCES uom(uom_id) ON DELETE RESTRICT
);

CREATE INDEX idx_purchase_order_item_product ON purchase_order_item(product_id);
CREATE INDEX idx_purchase_order_item_uom ON purchase_order_item(uom_id);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama purchase_order:
--   order_number      : nomor PO, format PO-YYYYMM-NNNN, unik; dicetak di
--                       dokumen yang dikirim ke supplier
--   expected_date     : tanggal barang dijanjikan tiba; kosong bila supplier
--                       belum mengonfirmasi
--   warehouse_id      : gudang tujuan pengiriman; goods_receipt dicatat di
--                       gudang ini
--   currency_code     : mata uang PO (kode dari master currency);
--                       exchange_rate = kurs ke IDR pada order_date
--   payment_term_days : termin pembayaran ke supplier dalam hari
--   subtotal          : jumlah line_total semua item
--   discount_amount   : diskon tambahan dari supplier di level header
--                       (nominal)
--   tax_amount        : PPN masukan atas (subtotal - discount_amount)
--   total_amount      : subtotal - discount_amount + tax_amount
--   approved_by       : username yang menyetujui PO; approved_at = waktu
--                       persetujuan
--
-- Penjelasan kolom utama purchase_order_item:
--   quantity, uom_id  : jumlah dan satuan beli; boleh berbeda dari satuan
--                       dasar produk
--   unit_price        : harga beli per satuan uom_id, sebelum diskon dan pajak
--   discount_percent  : diskon baris dari supplier dalam persen (0 - 100)
--   tax_percent       : tarif PPN yang dikenakan supplier (11.00; 0 untuk
--                       supplier non-PKP)
--   line_total        : quantity x unit_price x (1 - discount_percent / 100)
--   received_quantity : qty yang sudah diterima baik lewat goods_receipt
--                       berstatus received atau posted; sisa = quantity -
--                       received_quantity
--
-- Status workflow (header):
--   draft              → disusun bagian pembelian; boleh diubah dan dihapus
--   approved           → disetujui atasan sesuai batas wewenang; isi PO
--                        dikunci
--   sent               → dikirim ke supplier (email/portal); menunggu barang
--   partially_received → sebagian baris sudah diterima lewat goods_receipt
--   completed          → semua baris diterima penuh, atau sisa ditutup secara
--                        manual
--   cancelled          → dibatalkan sebelum ada penerimaan barang
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   supplier  : SUPP-0001, SUPP-0002, SUPP-0003
--   warehouse : WH-JKT-01, WH-SBY-01
--   product   : SKU-ATK-0001, SKU-ATK-0002, SKU-ELK-0001, SKU-ELK-0002,
--               SKU-RM-0001, SKU-RM-0002, SKU-RM-0003
--   uom       : PCS, BOX, KG, LTR
--   currency  : IDR (ditulis sebagai kode di currency_code, tanpa foreign key)
--
-- Tabel referensi contoh data (purchase_order):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +----------------+------------+---------------+-----------+-----------+-------------+-----------------+------------+--------------+--------------------+
-- | order_number   | order_date | expected_date | supplier  | warehouse | subtotal    | discount_amount | tax_amount | total_amount | status             |
-- +----------------+------------+---------------+-----------+-----------+-------------+-----------------+------------+--------------+--------------------+
-- | PO-202605-0001 | 2026-05-04 | 2026-05-11    | SUPP-0001 | WH-JKT-01 | 21700000.00 |            0.00 | 2387000.00 |  24087000.00 | completed          |
-- | PO-202605-0002 | 2026-05-06 | 2026-05-13    | SUPP-0003 | WH-JKT-01 | 11845000.00 |            0.00 | 1302950.00 |  13147950.00 | partially_received |
-- | PO-202605-0003 | 2026-05-11 | 2026-05-20    | SUPP-0002 | WH-JKT-01 | 13920000.00 |       420000.00 |       0.00 |  13500000.00 | sent               |
-- | PO-202605-0004 | 2026-05-19 | 2026-05-26    | SUPP-0001 | WH-SBY-01 |  2550000.00 |            0.00 |  280500.00 |   2830500.00 | approved           |
-- | PO-202605-0005 | 2026-05-22 | (kosong)      | SUPP-0003 | WH-SBY-01 |  2800000.00 |            0.00 |  308000.00 |   3108000.00 | draft              |
-- | PO-202605-0006 | 2026-05-07 | 2026-05-14    | SUPP-0002 | WH-JKT-01 |   450000.00 |            0.00 |       0.00 |    450000.00 | cancelled          |
-- +----------------+------------+---------------+-----------+-----------+-------------+-----------------+------------+--------------+--------------------+
--
-- Tabel referensi contoh data (purchase_order_item):
--
-- +----------------+---------+--------------+----------+-----+------------+------------------+-------------+-------------+-------------------+
-- | purchase_order | line_no | product      | quantity | uom | unit_price | discount_percent | tax_percent | line_total  | received_quantity |
-- +----------------+---------+--------------+----------+-----+------------+------------------+-------------+-------------+-------------------+
-- | PO-202605-0001 |       1 | SKU-ATK-0001 |   100.00 | BOX |  200000.00 |             0.00 |       11.00 | 20000000.00 |            100.00 |
-- | PO-202605-0001 |       2 | SKU-ATK-0002 |    20.00 | BOX |   85000.00 |             0.00 |       11.00 |  1700000.00 |             20.00 |
-- | PO-202605-0002 |       1 | SKU-ELK-0001 |    50.00 | PCS |  140000.00 |             0.00 |       11.00 |  7000000.00 |             48.00 |
-- | PO-202605-0002 |       2 | SKU-ELK-0002 |    30.00 | PCS |  170000.00 |             5.00 |       11.00 |  4845000.00 |              0.00 |
-- | PO-202605-0003 |       1 | SKU-RM-0001  |    40.00 | PCS |  280000.00 |             0.00 |        0.00 | 11200000.00 |              0.00 |
-- | PO-202605-0003 |       2 | SKU-RM-0002  |    25.00 | KG  |   48000.00 |             0.00 |        0.00 |  1200000.00 |              0.00 |
-- | PO-202605-0003 |       3 | SKU-RM-0003  |    20.00 | LTR |   76000.00 |             0.00 |        0.00 |  1520000.00 |              0.00 |
-- | PO-202605-0004 |       1 | SKU-ATK-0002 |    30.00 | BOX |   85000.00 |             0.00 |       11.00 |  2550000.00 |              0.00 |
-- +----------------+---------+--------------+----------+-----+------------+------------------+-------------+-------------+-------------------+
--
-- SUPP-0002 bukan PKP, jadi baris PO-202605-0003 memakai tax_percent 0.00 dan
-- PO tanpa PPN. PO-202605-0005 (SKU-ELK-0001 20 PCS x 140000.00, PPN 11%) dan
-- PO-202605-0006 (SKU-RM-0002 10 KG x 45000.00, tanpa PPN) tidak ditampilkan
-- di tabel item agar ringkas. Harga PO boleh berbeda dari cost_price di master
-- product: PO-202605-0001 mendapat harga volume 200000.00 per BOX kertas dan
-- bahan baku kayu dibeli langsung dari perajin dengan harga di bawah
-- cost_price.
--
-- Perhitungan PO-202605-0001: subtotal 20000000.00 + 1700000.00 = 21700000.00;
-- PPN 11% = 2387000.00; total_amount = 24087000.00.
-- Perhitungan PO-202605-0003: subtotal 11200000.00 + 1200000.00 + 1520000.00 =
-- 13920000.00; diskon header 420000.00; tanpa PPN; total_amount = 13500000.00.
--
-- Alur dokumen: PO-202605-0001 diterima penuh lewat GRN-202605-0001, ditagih
-- supplier dengan PINV-202605-0001 dan dibayar lewat PAY-202605-0001.
-- PO-202605-0002 baru diterima sebagian (GRN-202605-0002: 50 mouse datang, 2
-- ditolak), sehingga received_quantity baris 1 = 48.00 dan status
-- partially_received. PO-202605-0006 dibatalkan karena supplier menaikkan
-- harga sekrup dari 45000.00 menjadi 48000.00 per KG; penggantinya
-- PO-202605-0003.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. subtotal, tax_amount dan total_amount adalah nilai turunan dari item;
--    hitung ulang di aplikasi (atau trigger) dalam satu transaksi setiap kali
--    item berubah.
-- 2. Batas wewenang persetujuan (misalnya di atas Rp 10.000.000 perlu
--    persetujuan direktur) diatur di aplikasi atau di template
--    approval_request; approved_by dan approved_at mencatat hasil akhirnya.
-- 3. received_quantity diperbarui saat goods_receipt berpindah ke received,
--    memakai qty yang diterima baik (received - rejected). Aturan
--    received_quantity <= quantity (plus toleransi lebih kirim bila ada)
--    divalidasi di aplikasi.
-- 4. Hapus purchase_order hanya selama draft; item ikut terhapus karena
--    fk_purchase_order_item_header memakai ON DELETE CASCADE. Setelah
--    approved, batalkan dengan status cancelled.
-- 5. PO yang sudah punya goods_receipt atau purchase_invoice tidak bisa
--    dihapus (RESTRICT); sisa qty yang tidak akan dikirim supplier ditutup
--    dengan status completed dan catatan di notes.
-- 6. Indeks (supplier_id, status) dipakai daftar PO terbuka per supplier;
--    expected_date dipakai jadwal kedatangan barang di gudang.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
