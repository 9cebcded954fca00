-- ============================================================================
-- SALES INVOICE TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Faktur penjualan (Sales Invoice) ke customer: header berisi
--              nomor faktur pajak, identitas pajak pembeli seperti tercetak,
--              tanggal dan jatuh tempo, sales order asal, mata uang, total,
--              nilai terbayar dan nilai retur; item berisi produk, qty, harga,
--              diskon, kode pajak, DPP dan PPN keluaran per baris.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel sales_invoice dan
--              sales_invoice_item dan diam-diam menghapus foreign key (dan
--              view) tabel lain yang merujuk ke keduanya: di katalog ini 3
--              foreign key, di tabel sales_return, cash_receipt_item,
--              customer_complaint. Skrip ini tidak membuatnya kembali. Di
--              database berisi data, jangan jalankan ulang skrip ini; ubah
--              tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master customer, product dan uom serta template
-- sales_order harus sudah ada sebelum script ini dijalankan; sales_invoice
-- dibuat sebelum sales_invoice_item. Urutan insert: header sales_invoice lebih
-- dulu, lalu barisnya.
--
-- Menghapus sales_invoice ikut menghapus semua itemnya (CASCADE); itu hanya
-- boleh terjadi selama draft. Customer, sales order, produk dan satuan yang
-- sudah ditagih tidak bisa dihapus (RESTRICT). sales_order_id boleh kosong
-- untuk faktur tanpa pesanan (penjualan langsung). currency_code (header) dan
-- tax_code (item) disimpan sebagai kode dari master currency dan tax tanpa
-- foreign key: nilai yang berlaku saat faktur terbit dibekukan bersama
-- tarifnya. Template sales_return, cash_receipt_item dan customer_complaint
-- merujuk ke tabel ini, jadi jalankan script ini lebih dulu.
--
-- Relasi sales_invoice:
--   customer_id → customer.customer_id (RESTRICT, NOT NULL)
--   sales_order_id → sales_order.sales_order_id (RESTRICT, nullable)
--
-- Relasi sales_invoice_item:
--   sales_invoice_id → sales_invoice.sales_invoice_id (CASCADE, NOT NULL)
--   product_id → product.product_id (RESTRICT, NOT NULL)
--   uom_id → uom.uom_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS sales_invoice_item CASCADE;
DROP TABLE IF EXISTS sales_invoice CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: sales_invoice (HEADER)
-- Description: Header faktur penjualan dan piutang customer
-- ----------------------------------------------------------------------------
CREATE TABLE sales_invoice (
    sales_invoice_id   VARCHAR(36) PRIMARY KEY,
    invoice_number     VARCHAR(20) NOT NULL,
    tax_invoice_number VARCHAR(20),
    invoice_date       DATE NOT NULL DEFAULT CURRENT_DATE,
    due_date           DATE NOT NULL,
    customer_id        VARCHAR(36) NOT NULL,
    sales_order_id     VARCHAR(36),
    customer_po_number VARCHAR(50),
    buyer_name         VARCHAR(100) NOT NULL,
    buyer_npwp         VARCHAR(20),
    buyer_nitku        VARCHAR(30),
    buyer_address      VARCHAR(255),
    currency_code      VARCHAR(10) NOT NULL DEFAULT 'IDR',
    exchange_rate      NUMERIC(15,4) NOT NULL DEFAULT 1,
    subtotal           NUMERIC(15,2) NOT NULL DEFAULT 0,
    discount_amount    NUMERIC(15,2) NOT NULL DEFAULT 0,
    tax_amount         NUMERIC(15,2) NOT NULL DEFAULT 0,
    total_amount       NUMERIC(15,2) NOT NULL DEFAULT 0,
    paid_amount        NUMERIC(15,2) NOT NULL DEFAULT 0,
    credit_amount      NUMERIC(15,2) NOT NULL DEFAULT 0,
    status             VARCHAR(20) NOT NULL DEFAULT 'draft',
    notes              VARCHAR(255),
    created_at         TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by         VARCHAR(70),
    updated_at         TIMESTAMP,
    updated_by         VARCHAR(70),

    CONSTRAINT uq_sales_invoice_number UNIQUE (invoice_number),
    CONSTRAINT uq_sales_invoice_tax_invoice UNIQUE (tax_invoice_number),
    CONSTRAINT chk_sales_invoice_exchange_rate CHECK (exchange_rate > 0),
    CONSTRAINT chk_sales_invoice_total_amount CHECK (total_amount >= 0),
    CONSTRAINT chk_sales_invoice_paid_amount CHECK (paid_amount >= 0),
    CONSTRAINT chk_sales_invoice_credit_amount CHECK (credit_amount >= 0),
    CONSTRAINT chk_sales_invoice_status CHECK (status IN ('draft', 'issued', 'partially_paid', 'paid', 'cancelled')),

    CONSTRAINT fk_sales_invoice_customer FOREIGN KEY (customer_id)
        REFERENCES customer(customer_id) ON DELETE RESTRICT,
    CONSTRAINT fk_sales_invoice_sales_order FOREIGN KEY (sales_order_id)
        REFERENCES sales_order(sales_order_id) ON DELETE RESTRICT
);

CREATE INDEX idx_sales_invoice_customer_status ON sales_invoice(customer_id, status);
CREATE INDEX idx_sales_invoice_sales_order ON sales_invoice(sales_order_id);
CREATE INDEX idx_sales_invoice_date ON sales_invoice(invoice_date);
CREATE INDEX idx_sales_invoice_due_date ON sales_invoice(due_date);
CREATE INDEX idx_sales_invoice_status ON sales_invoice(status);
CREATE INDEX idx_sales_invoice_customer_po ON sales_invoice(customer_po_number);

-- ----------------------------------------------------------------------------
-- Table: sales_invoice_item (DETAIL)
-- Description: Baris produk yang ditagih dalam satu faktur penjualan
-- ----------------------------------------------------------------------------
CREATE TABLE sales_invoice_item (
    sales_invoice_item_id VARCHAR(36) PRIMARY KEY,
    sales_invoice_id      VARCHAR(36) NOT NULL,
    line_no               INTEGER NOT NULL,
    product_id            VARCHAR(36) NOT NULL,
    quantity              NUMERIC(15,2) NOT NULL,
    uom_id                VARCHAR(36) NOT NULL,
    unit_price            NUMERIC(15,2) NOT NULL DEFAULT 0,
    discount_percent      NUMERIC(5,2) NOT NULL DEFAULT 0,
    tax_code              VARCHAR(20) NOT NULL DEFAULT 'PPN12',
    tax_percent           NUMERIC(5,2) NOT NULL DEFAULT 0,
    tax_base_amount       NUMERIC(15,2) NOT NULL DEFAULT 0,
    tax_amount            NUMERIC(15,2) NOT NULL DEFAULT 0,
    line_total            NUMERIC(15,2) NOT NULL DEFAULT 0,
    created_at            TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by            VARCHAR(70),
    updated_at            TIMESTAMP,
    updated_by            VARCHAR(70),

    CONSTRAINT uq_sales_invoice_item_line UNIQUE (sales_invoice_id, line_no),
    CONSTRAINT chk_sales_invoice_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_sales_invoice_item_quantity CHECK (quantity > 0),
    CONSTRAINT chk_sales_invoice_item_unit_price CHECK (unit_price >= 0),
    CONSTRAINT chk_sales_invoice_item_discount CHECK (discount_percent >= 0 AND discount_percent <= 100),

    CONSTRAINT fk_sales_invoice_item_header FOREIGN KEY (sales_invoice_id)
        REFERENCES sales_invoice(sales_invoice_id) ON DELETE CASCADE,
    CONSTRAINT fk_sales_invoice_item_product FOREIGN KEY (product_id)
        REFERENCES product(product_id) ON DELETE RESTRICT,
    CONSTRAINT fk_sales_invoice_item_uom FOREIGN KEY (uom_id)
        REFERENCES uom(uom_id) ON DELETE RESTRICT
);

CREATE INDEX idx_sales_invoice_item_product ON sales_invoice_item(product_id);
CREATE INDEX idx_sales_invoice_item_uom ON sales_invoice_item(uom_id);
CREATE INDEX idx_sales_invoice_item_tax_code ON sales_invoice_item(tax_code);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama sales_invoice:
--   invoice_number     : nomor faktur komersial, format INV-YYYYMM-NNNN, unik
--   tax_invoice_number : nomor faktur pajak yang diberikan sistem faktur
--                        pajak DJP; diisi saat issued persis seperti
--                        diberikan, unik, kosong selama draft. Nomor di contoh
--                        hanya ilustrasi
--   invoice_date       : tanggal faktur; menentukan masa pajak PPN keluaran
--   due_date           : jatuh tempo = invoice_date + termin customer (atau
--                        termin sales order)
--   sales_order_id     : pesanan asal; kosong untuk penjualan langsung tanpa
--                        sales order
--   customer_po_number : nomor PO customer yang wajib tercetak di faktur
--   buyer_name         : nama pembeli seperti tercetak di faktur; keempat
--                        kolom buyer_* disalin dari customer saat faktur
--                        dibuat dan dikunci saat issued
--   buyer_npwp         : NPWP 16 digit pembeli, atau NIK untuk pembeli
--                        perorangan
--   buyer_nitku        : NITKU tempat usaha pembeli; kosong bila tidak ada
--   buyer_address      : alamat pembeli lengkap seperti tercetak
--   currency_code      : mata uang faktur (kode dari master currency);
--                        exchange_rate = kurs ke IDR pada invoice_date
--   subtotal           : jumlah line_total semua item
--   discount_amount    : diskon tambahan di level header (nominal)
--   tax_amount         : PPN keluaran = jumlah tax_amount item
--   total_amount       : subtotal - discount_amount + tax_amount
--   paid_amount        : jumlah pembayaran yang sudah dialokasikan
--                        (cash_receipt_item)
--   credit_amount      : nilai credit note dari sales_return completed yang
--                        mengurangi tagihan
--
-- Penjelasan kolom utama sales_invoice_item:
--   quantity, uom_id : jumlah dan satuan yang ditagih; biasanya sama dengan
--                      yang dikirim lewat delivery_order
--   unit_price       : harga per satuan uom_id, sebelum diskon dan pajak
--   discount_percent : diskon baris dalam persen (0 - 100)
--   tax_code         : kode pajak dari master tax (PPN12, PPN12-LUX); dasar
--                      laporan PPN per kode
--   tax_percent      : tarif dari master tax yang dibekukan saat faktur terbit
--                      (12.00)
--   tax_base_amount  : DPP baris = (line_total - bagian diskon header) x
--                      tax_base_numerator / tax_base_denominator kode
--                      pajaknya (11/12 untuk PPN12), dibulatkan 2 desimal
--   tax_amount       : PPN baris = tax_base_amount x tax_percent / 100,
--                      dibulatkan 2 desimal
--   line_total       : quantity x unit_price x (1 - discount_percent / 100),
--                      sebelum PPN
--
-- Status workflow (header):
--   draft          → disusun dari sales order atau surat jalan; boleh diubah
--                    dan dihapus
--   issued         → terbit: nomor faktur pajak diisi, jurnal piutang dan PPN
--                    keluaran dibuat; isi faktur dikunci
--   partially_paid → sebagian sudah dibayar; sisa tagihan > 0
--   paid           → lunas: paid_amount + credit_amount = total_amount
--   cancelled      → dibatalkan; faktur yang sudah issued dibatalkan dengan
--                    jurnal balik dan pembatalan faktur pajak
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   customer    : CUST-0001, CUST-0002, CUST-0003, CUST-0004
--   sales_order : SO-202605-0001, SO-202605-0002, SO-202605-0003 (dari
--                 template sales_order)
--   product     : SKU-ATK-0001, SKU-ELK-0001, SKU-ELK-0002, SKU-MKN-0001
--   uom         : PCS, BOX
--   currency    : IDR (kode di currency_code, tanpa foreign key)
--   tax         : PPN12 (DPP 11/12, kode di tax_code, tanpa foreign key)
--
-- Tabel referensi contoh data (sales_invoice):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------+--------------+------------+-----------+----------------+------------+-----------------+------------+--------------+-------------+---------------+----------------+
-- | invoice_number  | invoice_date | due_date   | customer  | sales_order    | subtotal   | discount_amount | tax_amount | total_amount | paid_amount | credit_amount | status         |
-- +-----------------+--------------+------------+-----------+----------------+------------+-----------------+------------+--------------+-------------+---------------+----------------+
-- | INV-202605-0001 | 2026-05-08   | 2026-06-07 | CUST-0001 | SO-202605-0001 | 7247500.00 |            0.00 |  797225.00 |   8044725.00 |  8044725.00 |          0.00 | paid           |
-- | INV-202605-0002 | 2026-05-16   | 2026-05-30 | CUST-0002 | SO-202605-0002 | 3120000.00 |            0.00 |  343200.00 |   3463200.00 |  1500000.00 |     432900.00 | partially_paid |
-- | INV-202605-0003 | 2026-05-19   | 2026-05-26 | CUST-0004 | SO-202605-0003 | 2137500.00 |        37500.00 |  231000.00 |   2331000.00 |        0.00 |          0.00 | issued         |
-- | INV-202605-0004 | 2026-05-22   | 2026-05-22 | CUST-0003 | (kosong)       |  130000.00 |            0.00 |   14300.00 |    144300.00 |        0.00 |          0.00 | issued         |
-- | INV-202605-0005 | 2026-05-20   | 2026-05-27 | CUST-0004 | SO-202605-0003 | 2137500.00 |        37500.00 |  231000.00 |   2331000.00 |        0.00 |          0.00 | cancelled      |
-- +-----------------+--------------+------------+-----------+----------------+------------+-----------------+------------+--------------+-------------+---------------+----------------+
--
-- Tabel referensi contoh data (sales_invoice, identitas pembeli):
--
-- +-----------------+--------------------+---------------------------+------------------+------------------------+-----------------------------------------------------+
-- | invoice_number  | tax_invoice_number | buyer_name                | buyer_npwp       | buyer_nitku            | buyer_address                                       |
-- +-----------------+--------------------+---------------------------+------------------+------------------------+-----------------------------------------------------+
-- | INV-202605-0001 |  04002600000000101 | PT Maju Bersama Sejahtera | 0019876543071000 | 0019876543071000000000 | Jl. Gajah Mada No. 112, Gambir, Jakarta Pusat 10130 |
-- | INV-202605-0002 |  04002600000000102 | CV Sumber Rejeki          | 0028765432609000 | 0028765432609000000000 | Jl. Kembang Jepun No. 56, Surabaya 60162            |
-- | INV-202605-0003 |  04002600000000103 | Toko Berkah Jaya          | 0037654321423000 | 0037654321423000000000 | Jl. Otto Iskandardinata No. 312, Bandung 40251      |
-- | INV-202605-0004 |  04002600000000104 | Budi Santoso              | 3273012505870003 | (kosong)               | Jl. Cihampelas No. 140, Bandung 40131               |
-- | INV-202605-0005 | (kosong)           | Toko Berkah Jaya          | 0037654321423000 | 0037654321423000000000 | Jl. Otto Iskandardinata No. 312, Bandung 40251      |
-- +-----------------+--------------------+---------------------------+------------------+------------------------+-----------------------------------------------------+
--
-- Tabel referensi contoh data (sales_invoice_item):
--
-- +-----------------+---------+--------------+----------+-----+------------+------------------+-----------------+------------+------------+
-- | sales_invoice   | line_no | product      | quantity | uom | unit_price | discount_percent | tax_base_amount | tax_amount | line_total |
-- +-----------------+---------+--------------+----------+-----+------------+------------------+-----------------+------------+------------+
-- | INV-202605-0001 |       1 | SKU-ATK-0001 |    20.00 | BOX |  250000.00 |             5.00 |      4354166.67 |  522500.00 | 4750000.00 |
-- | INV-202605-0001 |       2 | SKU-ELK-0001 |    15.00 | PCS |  185000.00 |            10.00 |      2289375.00 |  274725.00 | 2497500.00 |
-- | INV-202605-0002 |       1 | SKU-MKN-0001 |    48.00 | PCS |   65000.00 |             0.00 |      2860000.00 |  343200.00 | 3120000.00 |
-- | INV-202605-0003 |       1 | SKU-ELK-0002 |    10.00 | PCS |  225000.00 |             5.00 |      1925000.00 |  231000.00 | 2137500.00 |
-- | INV-202605-0004 |       1 | SKU-MKN-0001 |     2.00 | PCS |   65000.00 |             0.00 |       119166.67 |   14300.00 |  130000.00 |
-- | INV-202605-0005 |       1 | SKU-ELK-0002 |    10.00 | PCS |  225000.00 |             5.00 |      1925000.00 |  231000.00 | 2137500.00 |
-- +-----------------+---------+--------------+----------+-----+------------+------------------+-----------------+------------+------------+
--
-- Semua baris memakai tax_code PPN12 (DPP 11/12) dengan tax_percent 12.00.
--
-- Alur dokumen: INV-202605-0001 menagih SO-202605-0001 setelah DO-202605-0001
-- diterima, dan dilunasi lewat RCV-202605-0001. INV-202605-0002 hanya menagih
-- kopi yang sudah dikirim; pulpen ditagih dengan faktur berikutnya.
-- INV-202605-0004 adalah penjualan langsung tanpa sales order ke customer
-- perorangan, jatuh tempo hari itu juga; NIK-nya tercetak sebagai identitas
-- pembeli. INV-202605-0005 dibuat dobel untuk SO-202605-0003 dan dibatalkan
-- selagi draft, sehingga tidak punya nomor faktur pajak; barisnya tetap
-- tersimpan bersama header yang cancelled. INV-202605-0002 memuat alamat
-- CUST-0002 sebelum pindah kantor.
--
-- Perhitungan INV-202605-0001: DPP 4750000.00 x 11 / 12 = 4354166.67 dan
-- 2497500.00 x 11 / 12 = 2289375.00; PPN 12% = 522500.00 dan 274725.00;
-- tax_amount = 797225.00 (sama dengan 11% x 7247500.00); total = 8044725.00.
-- Perhitungan INV-202605-0003: diskon header 37500.00 dibebankan ke
-- satu-satunya baris, DPP = (2137500.00 - 37500.00) x 11 / 12 = 1925000.00,
-- PPN 12% = 231000.00, total = 2331000.00. Sisa tagihan INV-202605-0002 =
-- 3463200.00 - 1500000.00 - 432900.00 (credit note SRT-202605-0002) =
-- 1530300.00.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. subtotal, tax_amount dan total_amount adalah nilai turunan dari item;
--    hitung ulang di aplikasi (atau trigger) dalam satu transaksi setiap kali
--    item berubah. Diskon header dibagi ke baris secara proporsional sebelum
--    PPN dihitung, sehingga jumlah tax_amount item selalu sama dengan
--    tax_amount header.
-- 2. Sisa tagihan = total_amount - paid_amount - credit_amount; status
--    partially_paid dan paid diturunkan dari nilai ini. Aturan paid_amount +
--    credit_amount <= total_amount divalidasi di aplikasi karena melibatkan
--    beberapa kolom.
-- 3. Hapus sales_invoice hanya selama draft; item ikut terhapus karena
--    fk_sales_invoice_item_header memakai ON DELETE CASCADE. Faktur issued
--    dibatalkan dengan status cancelled, jurnal balik dan pembatalan faktur
--    pajak.
-- 4. Jurnal saat issued: debit 1-1300 Piutang Usaha sebesar total_amount,
--    kredit 4-1000 Penjualan sebesar subtotal - discount_amount, kredit 2-1200
--    PPN Keluaran sebesar tax_amount.
-- 5. Indeks due_date dan (customer_id, status) dipakai laporan umur piutang
--    (aging) dan daftar faktur terbuka per customer.
-- 6. Penomoran INV-YYYYMM-NNNN diambil dari counter per bulan yang dikunci.
--    Nomor faktur pajak tidak dibuat aplikasi: faktur pajak dibuat di sistem
--    DJP (langsung atau lewat integrasi), lalu nomor yang diberikan sistem
--    itu disalin ke tax_invoice_number.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
