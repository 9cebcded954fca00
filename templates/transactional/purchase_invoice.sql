-- ============================================================================
-- PURCHASE INVOICE TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Faktur pembelian (Purchase Invoice) dari supplier: header
--              berisi nomor faktur supplier dan faktur pajak masukan, tanggal
--              dan jatuh tempo, PO asal, mata uang, total, nilai terbayar dan
--              debit note; item berisi produk, qty, harga, diskon, kode pajak,
--              DPP dan PPN masukan per baris.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel purchase_invoice dan
--              purchase_invoice_item dan diam-diam menghapus foreign key (dan
--              view) tabel lain yang merujuk ke keduanya: di katalog ini 1
--              foreign key, di tabel cash_payment_item. Skrip ini tidak
--              membuatnya kembali. Di database berisi data, jangan jalankan
--              ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master supplier, product dan uom serta template
-- purchase_order harus sudah ada sebelum script ini dijalankan;
-- purchase_invoice dibuat sebelum purchase_invoice_item. Urutan insert: header
-- purchase_invoice lebih dulu, lalu barisnya.
--
-- Menghapus purchase_invoice ikut menghapus semua itemnya (CASCADE); itu hanya
-- boleh terjadi selama draft. Supplier, PO, produk dan satuan yang sudah
-- ditagihkan tidak bisa dihapus (RESTRICT). purchase_order_id boleh kosong
-- untuk pembelian langsung tanpa PO. currency_code (header) dan tax_code
-- (item) disimpan sebagai kode dari master currency dan tax tanpa foreign key.
-- Template cash_payment_item merujuk ke tabel ini, jadi jalankan script ini
-- lebih dulu.
--
-- Relasi purchase_invoice:
--   supplier_id → supplier.supplier_id (RESTRICT, NOT NULL)
--   purchase_order_id → purchase_order.purchase_order_id (RESTRICT, nullable)
--
-- Relasi purchase_invoice_item:
--   purchase_invoice_id → purchase_invoice.purchase_invoice_id (CASCADE, NOT NULL)
--   product_id → product.product_id (RESTRICT, NOT NULL)
--   uom_id → uom.uom_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS purchase_invoice_item CASCADE;
DROP TABLE IF EXISTS purchase_invoice CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: purchase_invoice (HEADER)
-- Description: Header faktur pembelian dan utang ke supplier
-- ----------------------------------------------------------------------------
CREATE TABLE purchase_invoice (
    purchase_invoice_id     VARCHAR(36) PRIMARY KEY,
    invoice_number          VARCHAR(20) NOT NULL,
    supplier_invoice_number VARCHAR(50) NOT NULL,
    tax_invoice_number      VARCHAR(20),
    invoice_date            DATE NOT NULL DEFAULT CURRENT_DATE,
    due_date                DATE NOT NULL,
    supplier_id             VARCHAR(36) NOT NULL,
    purchase_order_id       VARCHAR(36),
    currency_code           VARCHAR(10) NOT NULL DEFAULT 'IDR',
    exchange_rate           NUMERIC(15,4) NOT NULL DEFAULT 1,
    subtotal                NUMERIC(15,2) NOT NULL DEFAULT 0,
    discount_amount         NUMERIC(15,2) NOT NULL DEFAULT 0,
    tax_amount              NUMERIC(15,2) NOT NULL DEFAULT 0,
    total_amount            NUMERIC(15,2) NOT NULL DEFAULT 0,
    paid_amount             NUMERIC(15,2) NOT NULL DEFAULT 0,
    debit_amount            NUMERIC(15,2) NOT NULL DEFAULT 0,
    status                  VARCHAR(20) NOT NULL DEFAULT 'draft',
    notes                   VARCHAR(255),
    created_at              TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by              VARCHAR(70),
    updated_at              TIMESTAMP,
    updated_by              VARCHAR(70),

    CONSTRAINT uq_purchase_invoice_number UNIQUE (invoice_number),
    CONSTRAINT uq_purchase_invoice_tax_invoice UNIQUE (tax_invoice_number),
    CONSTRAINT uq_purchase_invoice_supplier_invoice UNIQUE (supplier_id, supplier_invoice_number),
    CONSTRAINT chk_purchase_invoice_exchange_rate CHECK (exchange_rate > 0),
    CONSTRAINT chk_purchase_invoice_total_amount CHECK (total_amount >= 0),
    CONSTRAINT chk_purchase_invoice_paid_amount CHECK (paid_amount >= 0),
    CONSTRAINT chk_purchase_invoice_debit_amount CHECK (debit_amount >= 0),
    CONSTRAINT chk_purchase_invoice_status CHECK (status IN ('draft', 'posted', 'partially_paid', 'paid', 'cancelled')),

    CONSTRAINT fk_purchase_invoice_supplier FOREIGN KEY (supplier_id)
        REFERENCES supplier(supplier_id) ON DELETE RESTRICT,
    CONSTRAINT fk_purchase_invoice_purchase_order FOREIGN KEY (purchase_order_id)
        REFERENCES purchase_order(purchase_order_id) ON DELETE RESTRICT
);

CREATE INDEX idx_purchase_invoice_purchase_order ON purchase_invoice(purchase_order_id);
CREATE INDEX idx_purchase_invoice_date ON purchase_invoice(invoice_date);
CREATE INDEX idx_purchase_invoice_due_date ON purchase_invoice(due_date);
CREATE INDEX idx_purchase_invoice_status ON purchase_invoice(status);

-- ----------------------------------------------------------------------------
-- Table: purchase_invoice_item (DETAIL)
-- Description: Baris produk yang ditagihkan supplier dalam satu faktur
-- ----------------------------------------------------------------------------
CREATE TABLE purchase_invoice_item (
    purchase_invoice_item_id VARCHAR(36) PRIMARY KEY,
    purchase_invoice_id      VARCHAR(36) NOT NULL,
    line_no                  INTEGER NOT NULL,
    product_id               VARCHAR(36) NOT NULL,
    quantity                 NUMERIC(15,2) NOT NULL,
    uom_id                   VARCHAR(36) NOT NULL,
    unit_price               NUMERIC(15,2) NOT NULL DEFAULT 0,
    discount_percent         NUMERIC(5,2) NOT NULL DEFAULT 0,
    tax_code                 VARCHAR(20),
    tax_percent              NUMERIC(5,2) NOT NULL DEFAULT 0,
    tax_base_amount          NUMERIC(15,2) NOT NULL DEFAULT 0,
    tax_amount               NUMERIC(15,2) NOT NULL DEFAULT 0,
    line_total               NUMERIC(15,2) NOT NULL DEFAULT 0,
    created_at               TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by               VARCHAR(70),
    updated_at               TIMESTAMP,
    updated_by               VARCHAR(70),

    CONSTRAINT uq_purchase_invoice_item_line UNIQUE (purchase_invoice_id, line_no),
    CONSTRAINT chk_purchase_invoice_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_purchase_invoice_item_quantity CHECK (quantity > 0),
    CONSTRAINT chk_purchase_invoice_item_unit_price CHECK (unit_price >= 0),
    CONSTRAINT chk_purchase_invoice_item_discount CHECK (discount_percent >= 0 AND discount_percent <= 100),

    CONSTRAINT fk_purchase_invoice_item_header FOREIGN KEY (purchase_invoice_id)
        REFERENCES purchase_invoice(purchase_invoice_id) ON DELETE CASCADE,
    CONSTRAINT fk_purchase_invoice_item_product FOREIGN KEY (product_id)
        REFERENCES product(product_id) ON DELETE RESTRICT,
    CONSTRAINT fk_purchase_invoice_item_uom FOREIGN KEY (uom_id)
        REFERENCES uom(uom_id) ON DELETE RESTRICT
);

CREATE INDEX idx_purchase_invoice_item_product ON purchase_invoice_item(product_id);
CREATE INDEX idx_purchase_invoice_item_uom ON purchase_invoice_item(uom_id);
CREATE INDEX idx_purchase_invoice_item_tax_code ON purchase_invoice_item(tax_code);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama purchase_invoice:
--   invoice_number          : nomor internal, format PINV-YYYYMM-NNNN, unik
--   supplier_invoice_number : nomor faktur menurut supplier, ditulis persis
--                             seperti di dokumen; unik per supplier
--                             (uq_purchase_invoice_supplier_invoice)
--   tax_invoice_number      : nomor faktur pajak masukan dari supplier PKP,
--                             ditulis persis seperti diberikan sistem faktur
--                             pajak DJP; unik, kosong bila belum diterima.
--                             Nomor di contoh hanya ilustrasi
--   invoice_date            : tanggal faktur supplier; menentukan masa pajak
--                             PPN masukan
--   due_date                : jatuh tempo = invoice_date + termin di PO atau
--                             kontrak supplier
--   purchase_order_id       : PO asal; kosong untuk pembelian langsung tanpa
--                             PO
--   currency_code           : mata uang faktur (kode dari master currency);
--                             exchange_rate = kurs ke IDR pada invoice_date
--   subtotal                : jumlah line_total semua item
--   tax_amount              : PPN masukan = jumlah tax_amount item
--   total_amount            : subtotal - discount_amount + tax_amount
--   paid_amount             : jumlah pembayaran yang sudah dialokasikan
--                             (cash_payment_item)
--   debit_amount            : nilai debit note dari purchase_return completed
--                             yang mengurangi utang
--
-- Penjelasan kolom utama purchase_invoice_item:
--   quantity, uom_id : qty dan satuan yang ditagih; harus cocok dengan qty
--                      yang diterima di goods_receipt
--   unit_price       : harga per satuan menurut faktur supplier, sebelum
--                      diskon dan pajak
--   discount_percent : diskon baris dalam persen (0 - 100)
--   tax_code         : kode pajak dari master tax (PPN12); dasar laporan PPN
--                      masukan; kosong untuk supplier non-PKP yang tidak
--                      memungut PPN
--   tax_percent      : tarif yang dibekukan saat faktur dicatat (12.00)
--   tax_base_amount  : DPP baris seperti di faktur pajak supplier =
--                      (line_total - bagian diskon header) x rasio DPP kode
--                      pajaknya (11/12 untuk PPN12); 0 tanpa PPN
--   tax_amount       : PPN baris = tax_base_amount x tax_percent / 100
--   line_total       : quantity x unit_price x (1 - discount_percent / 100),
--                      sebelum PPN
--
-- Status workflow (header):
--   draft          → dicatat dari dokumen supplier; menunggu pencocokan dengan
--                    PO dan GRN
--   posted         → lolos three-way matching; jurnal utang dan PPN masukan
--                    dibuat; isi dikunci
--   partially_paid → sebagian sudah dibayar; sisa utang > 0
--   paid           → lunas: paid_amount + debit_amount = total_amount
--   cancelled      → dibatalkan, misalnya faktur tercatat dua kali
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   supplier       : SUPP-0001, SUPP-0002, SUPP-0003
--   purchase_order : PO-202605-0001, PO-202605-0002 (dari template
--                    purchase_order)
--   product        : SKU-ATK-0001, SKU-ATK-0002, SKU-ELK-0001, SKU-RM-0003
--   uom            : PCS, BOX, LTR
--   currency       : IDR (kode di currency_code, tanpa foreign key)
--   tax            : PPN12 (DPP 11/12, kode di tax_code, tanpa foreign key)
--
-- Tabel referensi contoh data (purchase_invoice):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +------------------+-------------------------+--------------+------------+-----------+----------------+--------------+-------------+--------------+-----------+
-- | invoice_number   | supplier_invoice_number | invoice_date | due_date   | supplier  | purchase_order | total_amount | paid_amount | debit_amount | status    |
-- +------------------+-------------------------+--------------+------------+-----------+----------------+--------------+-------------+--------------+-----------+
-- | PINV-202605-0001 | INV/KNA/2605/0187       | 2026-05-12   | 2026-06-11 | SUPP-0001 | PO-202605-0001 |  24087000.00 | 24087000.00 |         0.00 | paid      |
-- | PINV-202605-0002 | ES/INV/2605/0412        | 2026-05-14   | 2026-06-13 | SUPP-0003 | PO-202605-0002 |   7459200.00 |        0.00 |    466200.00 | posted    |
-- | PINV-202605-0003 | KJM-0522-07             | 2026-05-22   | 2026-06-05 | SUPP-0002 | (kosong)       |    760000.00 |        0.00 |         0.00 | draft     |
-- | PINV-202605-0004 | INV/KNA/2605/0203       | 2026-05-20   | 2026-06-19 | SUPP-0001 | PO-202605-0001 |    666000.00 |        0.00 |         0.00 | cancelled |
-- +------------------+-------------------------+--------------+------------+-----------+----------------+--------------+-------------+--------------+-----------+
--
-- Tabel referensi contoh data (purchase_invoice, lanjutan):
--
-- +------------------+--------------------+-------------+------------+
-- | invoice_number   | tax_invoice_number | subtotal    | tax_amount |
-- +------------------+--------------------+-------------+------------+
-- | PINV-202605-0001 |  04002600051234567 | 21700000.00 | 2387000.00 |
-- | PINV-202605-0002 |  04002600052345678 |  6720000.00 |  739200.00 |
-- | PINV-202605-0003 | (kosong)           |   760000.00 |       0.00 |
-- | PINV-202605-0004 | (kosong)           |   600000.00 |   66000.00 |
-- +------------------+--------------------+-------------+------------+
--
-- Tabel referensi contoh data (purchase_invoice_item):
--
-- +------------------+---------+--------------+----------+-----+------------+----------+-------------+-----------------+------------+-------------+
-- | purchase_invoice | line_no | product      | quantity | uom | unit_price | tax_code | tax_percent | tax_base_amount | tax_amount | line_total  |
-- +------------------+---------+--------------+----------+-----+------------+----------+-------------+-----------------+------------+-------------+
-- | PINV-202605-0001 |       1 | SKU-ATK-0001 |   100.00 | BOX |  200000.00 | PPN12    |       12.00 |     18333333.33 | 2200000.00 | 20000000.00 |
-- | PINV-202605-0001 |       2 | SKU-ATK-0002 |    20.00 | BOX |   85000.00 | PPN12    |       12.00 |      1558333.33 |  187000.00 |  1700000.00 |
-- | PINV-202605-0002 |       1 | SKU-ELK-0001 |    48.00 | PCS |  140000.00 | PPN12    |       12.00 |      6160000.00 |  739200.00 |  6720000.00 |
-- | PINV-202605-0003 |       1 | SKU-RM-0003  |    10.00 | LTR |   76000.00 | (kosong) |        0.00 |            0.00 |       0.00 |   760000.00 |
-- | PINV-202605-0004 |       1 | SKU-ATK-0001 |     3.00 | BOX |  200000.00 | PPN12    |       12.00 |       550000.00 |   66000.00 |   600000.00 |
-- +------------------+---------+--------------+----------+-----+------------+----------+-------------+-----------------+------------+-------------+
--
-- Semua baris tanpa diskon (discount_percent 0.00, discount_amount header 0.00).
--
-- Alur dokumen: PINV-202605-0001 cocok dengan PO-202605-0001 dan
-- GRN-202605-0001, lalu dilunasi lewat PAY-202605-0001. PINV-202605-0002 hanya
-- menagih 48 mouse yang diterima baik; debit note PRT-202605-0002 (3 mouse
-- cacat, 466200.00) mengurangi utangnya menjadi 7459200.00 - 466200.00 =
-- 6993000.00. PINV-202605-0003 adalah pembelian langsung pernis tanpa PO dari
-- supplier non-PKP, sehingga tanpa PPN dan tanpa faktur pajak.
-- PINV-202605-0004 menagih 3 BOX kertas pengganti dari retur PRT-202605-0001,
-- yang menurut kesepakatan diganti tanpa biaya, sehingga dibatalkan.
-- Mencatat ulang INV/KNA/2605/0187 untuk SUPP-0001 ditolak database karena
-- pasangan (supplier, nomor faktur supplier) itu sudah ada di PINV-202605-0001.
--
-- Perhitungan PINV-202605-0001: subtotal 20000000.00 + 1700000.00 =
-- 21700000.00; DPP 20000000.00 x 11 / 12 = 18333333.33 dan
-- 1700000.00 x 11 / 12 = 1558333.33; PPN 12% = 2200000.00 + 187000.00 =
-- 2387000.00; total_amount = 24087000.00. Perhitungan PINV-202605-0004:
-- 3.00 x 200000.00 = 600000.00; DPP 600000.00 x 11 / 12 = 550000.00;
-- PPN 12% = 66000.00; total_amount = 666000.00.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. subtotal, tax_amount dan total_amount adalah nilai turunan dari item;
--    hitung ulang di aplikasi setiap kali item berubah. Bila total dari item
--    berbeda dengan total di dokumen supplier karena pembulatan, koreksi di
--    baris, jangan di header.
-- 2. Sebelum posted, lakukan three-way matching: qty faktur <= qty diterima di
--    goods_receipt, dan harga faktur = harga PO (atau dalam toleransi).
--    Selisih ditahan di draft sampai disetujui pembelian.
-- 3. Faktur ganda dicegah oleh uq_purchase_invoice_supplier_invoice
--    (supplier_id, supplier_invoice_number), juga saat dua pengguna menyimpan
--    bersamaan; mencari dulu lalu insert tidak cukup karena keduanya bisa
--    lolos. Faktur cancelled tetap memegang nomornya sebagai jejak; bila
--    faktur posted yang dibatalkan harus dicatat ulang dengan nomor yang sama,
--    beri nomor faktur cancelled akhiran pembatalan (INV/KNA/2605/0187-BTL1)
--    saat membatalkan.
-- 4. Jurnal saat posted: debit 2-1110 Barang Diterima Belum Ditagih (atau
--    1-1400 Persediaan Barang untuk pembelian langsung tanpa goods_receipt)
--    dan 1-1500 PPN Masukan, kredit 2-1100 Utang Usaha sebesar total_amount.
-- 5. Sisa utang = total_amount - paid_amount - debit_amount; status
--    partially_paid dan paid diturunkan dari nilai ini dan divalidasi di
--    aplikasi.
-- 6. Hapus purchase_invoice hanya selama draft; item ikut terhapus karena
--    fk_purchase_invoice_item_header memakai ON DELETE CASCADE. Faktur posted
--    dibatalkan dengan status cancelled dan jurnal balik.
-- 7. PPN masukan hanya boleh dikreditkan bila tax_invoice_number terisi dan
--    faktur pajak supplier valid; laporan PPN memakai indeks tax_code di item.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
