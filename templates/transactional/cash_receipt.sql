-- ============================================================================
-- CASH RECEIPT TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Penerimaan kas dan bank (bukti kas masuk): header berisi
--              customer, metode pembayaran, akun kas/bank tujuan dan total;
--              item berisi alokasi penerimaan ke faktur penjualan atau ke akun
--              lain.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel cash_receipt dan
--              cash_receipt_item dan diam-diam menghapus foreign key (dan
--              view) tabel lain yang merujuk ke keduanya: di katalog ini tidak
--              ada, tetapi tabel Anda sendiri bisa saja. Di database berisi
--              data, jangan jalankan ulang skrip ini; ubah tabel dengan ALTER
--              TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master customer dan payment_method serta tabel
-- sales_invoice harus sudah ada sebelum script ini dijalankan; cash_receipt
-- dibuat sebelum cash_receipt_item. Urutan insert: header cash_receipt lebih
-- dulu, lalu baris alokasinya. Menghapus cash_receipt ikut menghapus semua
-- itemnya (CASCADE); customer, metode pembayaran dan faktur yang sudah dipakai
-- penerimaan tidak bisa dihapus (RESTRICT).
-- customer_id dan sales_invoice_id boleh kosong: penerimaan di luar penjualan
-- (setoran modal, refund, bunga) tidak punya customer maupun faktur.
-- currency_code dan account_code disimpan sebagai kode (IDR, 1-1200) tanpa
-- foreign key; isinya diisi aplikasi dari master currency dan
-- chart_of_accounts.
--
-- Relasi cash_receipt:
--   customer_id → customer.customer_id (RESTRICT, nullable)
--   payment_method_id → payment_method.payment_method_id (RESTRICT, NOT NULL)
--
-- Relasi cash_receipt_item:
--   cash_receipt_id → cash_receipt.cash_receipt_id (CASCADE, NOT NULL)
--   sales_invoice_id → sales_invoice.sales_invoice_id (RESTRICT, nullable)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS cash_receipt_item CASCADE;
DROP TABLE IF EXISTS cash_receipt CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: cash_receipt (HEADER)
-- Description: Header bukti penerimaan kas atau bank
-- ----------------------------------------------------------------------------
CREATE TABLE cash_receipt (
    cash_receipt_id   VARCHAR(36) PRIMARY KEY,
    receipt_number    VARCHAR(20) NOT NULL,
    receipt_date      DATE NOT NULL DEFAULT CURRENT_DATE,
    customer_id       VARCHAR(36),
    payment_method_id VARCHAR(36) NOT NULL,
    reference_number  VARCHAR(50),
    account_code      VARCHAR(20) NOT NULL,
    currency_code     VARCHAR(10) NOT NULL DEFAULT 'IDR',
    exchange_rate     NUMERIC(15,4) NOT NULL DEFAULT 1,
    total_amount      NUMERIC(15,2) NOT NULL DEFAULT 0,
    status            VARCHAR(20) NOT NULL DEFAULT 'draft',
    notes             VARCHAR(255),
    created_at        TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by        VARCHAR(70),
    updated_at        TIMESTAMP,
    updated_by        VARCHAR(70),

    CONSTRAINT uq_cash_receipt_number UNIQUE (receipt_number),
    CONSTRAINT chk_cash_receipt_exchange_rate CHECK (exchange_rate > 0),
    CONSTRAINT chk_cash_receipt_total_amount CHECK (total_amount >= 0),
    CONSTRAINT chk_cash_receipt_status CHECK (status IN ('draft', 'posted', 'cancelled')),

    CONSTRAINT fk_cash_receipt_customer FOREIGN KEY (customer_id)
        REFERENCES customer(customer_id) ON DELETE RESTRICT,
    CONSTRAINT fk_cash_receipt_payment_method FOREIGN KEY (payment_method_id)
        REFERENCES payment_method(payment_method_id) ON DELETE RESTRICT
);

CREATE INDEX idx_cash_receipt_customer ON cash_receipt(customer_id);
CREATE INDEX idx_cash_receipt_payment_method ON cash_receipt(payment_method_id);
CREATE INDEX idx_cash_receipt_date ON cash_receipt(receipt_date);
CREATE INDEX idx_cash_receipt_status ON cash_receipt(status);
CREATE INDEX idx_cash_receipt_reference ON cash_receipt(reference_number);
CREATE INDEX idx_cash_receipt_account_date ON cash_receipt(account_code, receipt_date);

-- ----------------------------------------------------------------------------
-- Table: cash_receipt_item (DETAIL)
-- Description: Alokasi penerimaan ke faktur penjualan atau ke akun lawan
-- ----------------------------------------------------------------------------
CREATE TABLE cash_receipt_item (
    cash_receipt_item_id VARCHAR(36) PRIMARY KEY,
    cash_receipt_id      VARCHAR(36) NOT NULL,
    line_no              INTEGER NOT NULL,
    sales_invoice_id     VARCHAR(36),
    account_code         VARCHAR(20) NOT NULL,
    description          VARCHAR(255),
    amount               NUMERIC(15,2) NOT NULL,
    created_at           TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by           VARCHAR(70),
    updated_at           TIMESTAMP,
    updated_by           VARCHAR(70),

    CONSTRAINT uq_cash_receipt_item_line UNIQUE (cash_receipt_id, line_no),
    CONSTRAINT chk_cash_receipt_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_cash_receipt_item_amount CHECK (amount > 0),

    CONSTRAINT fk_cash_receipt_item_header FOREIGN KEY (cash_receipt_id)
        REFERENCES cash_receipt(cash_receipt_id) ON DELETE CASCADE,
    CONSTRAINT fk_cash_receipt_item_sales_invoice FOREIGN KEY (sales_invoice_id)
        REFERENCES sales_invoice(sales_invoice_id) ON DELETE RESTRICT
);

CREATE INDEX idx_cash_receipt_item_sales_invoice ON cash_receipt_item(sales_invoice_id);
CREATE INDEX idx_cash_receipt_item_account ON cash_receipt_item(account_code);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama cash_receipt:
--   receipt_number    : nomor bukti kas/bank masuk, format RCV-YYYYMM-NNNN,
--                       unik
--   receipt_date      : tanggal uang diterima (tanggal mutasi di rekening koran
--                       untuk transfer); menentukan periode akuntansi jurnalnya
--   customer_id       : customer yang membayar; kosong untuk penerimaan di luar
--                       penjualan (setoran modal, refund supplier, bunga bank)
--   payment_method_id : cara uang diterima (CASH, TRF-BCA, QRIS, ...) dari
--                       master payment_method
--   reference_number  : nomor referensi transfer, nomor giro atau ID transaksi
--                       QRIS; kunci pencocokan dengan rekening koran saat
--                       rekonsiliasi bank
--   account_code      : akun kas/bank yang didebit (1-1100 Kas, 1-1200 Bank
--                       BCA, 1-1210 Bank Mandiri); harus akun kas atau bank
--   currency_code     : mata uang penerimaan (kode dari master currency);
--                       exchange_rate = kurs ke IDR pada receipt_date, 1 untuk
--                       IDR
--   total_amount      : jumlah amount semua item = uang yang benar-benar
--                       diterima, dalam currency_code
--
-- Penjelasan kolom utama cash_receipt_item:
--   sales_invoice_id  : faktur penjualan yang dilunasi baris ini; kosong bila
--                       penerimaan tidak berkaitan dengan faktur
--   account_code      : akun lawan yang dikredit: 1-1300 Piutang Usaha untuk
--                       pelunasan faktur, akun lain (3-1000 Modal Disetor, ...)
--                       untuk penerimaan non-faktur
--   amount            : nominal yang dialokasikan; selalu positif, mengurangi
--                       sisa piutang faktur sebesar nilai ini
--
-- Status workflow (header):
--   draft     → baru dicatat kasir atau staf finance; boleh diubah atau
--               dihapus, belum mengurangi piutang dan belum dijurnal
--   posted    → dikunci; jurnal kas/bank dibuat, sisa piutang faktur berkurang
--               dan status faktur menjadi partially_paid atau paid
--   cancelled → dibatalkan setelah posted (misalnya transfer ternyata gagal);
--               jurnal dibalik dan piutang faktur dikembalikan
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   customer          : CUST-0001, CUST-0002, CUST-0004
--   payment_method    : TRF-BCA, TRF-MANDIRI, QRIS
--   sales_invoice     : INV-202605-0001, INV-202605-0002, INV-202605-0003
--   currency          : IDR (ditulis sebagai kode di currency_code, tanpa
--                       foreign key)
--   chart_of_accounts : 1-1200, 1-1210, 1-1300, 3-1000 (ditulis sebagai kode
--                       di account_code, tanpa foreign key)
--
-- Tabel referensi contoh data (cash_receipt):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------+--------------+-----------+----------------+------------------+--------------+--------------+-----------+
-- | receipt_number  | receipt_date | customer  | payment_method | reference_number | account_code | total_amount | status    |
-- +-----------------+--------------+-----------+----------------+------------------+--------------+--------------+-----------+
-- | RCV-202605-0001 | 2026-05-22   | CUST-0001 | TRF-BCA        | BCA-2205-0081774 | 1-1200       |   8044725.00 | posted    |
-- | RCV-202605-0002 | 2026-05-25   | CUST-0002 | TRF-MANDIRI    | MDR-2505-0193310 | 1-1210       |   1500000.00 | posted    |
-- | RCV-202605-0003 | 2026-05-26   | CUST-0004 | QRIS           | QR-2605-77190023 | 1-1200       |   2331000.00 | cancelled |
-- | RCV-202605-0004 | 2026-05-27   | (kosong)  | TRF-BCA        | BCA-2705-0090412 | 1-1200       |  50000000.00 | draft     |
-- | RCV-202605-0005 | 2026-05-29   | CUST-0004 | TRF-BCA        | BCA-2905-0093518 | 1-1200       |   2331000.00 | draft     |
-- +-----------------+--------------+-----------+----------------+------------------+--------------+--------------+-----------+
--
-- Semua contoh memakai currency_code IDR dan exchange_rate 1.0000.
--
-- Tabel referensi contoh data (cash_receipt_item):
--
-- +-----------------+---------+-----------------+--------------+----------------------------------------+-------------+
-- | cash_receipt    | line_no | sales_invoice   | account_code | description                            | amount      |
-- +-----------------+---------+-----------------+--------------+----------------------------------------+-------------+
-- | RCV-202605-0001 |       1 | INV-202605-0001 | 1-1300       | Pelunasan INV-202605-0001              |  8044725.00 |
-- | RCV-202605-0002 |       1 | INV-202605-0002 | 1-1300       | Cicilan pertama INV-202605-0002        |  1500000.00 |
-- | RCV-202605-0003 |       1 | INV-202605-0003 | 1-1300       | Pelunasan INV-202605-0003 via QRIS     |  2331000.00 |
-- | RCV-202605-0004 |       1 | (kosong)        | 3-1000       | Setoran modal tambahan pemegang saham  | 50000000.00 |
-- | RCV-202605-0005 |       1 | INV-202605-0003 | 1-1300       | Pelunasan INV-202605-0003 via transfer |  2331000.00 |
-- +-----------------+---------+-----------------+--------------+----------------------------------------+-------------+
--
-- Alur dokumen: RCV-202605-0001 melunasi INV-202605-0001 (8044725.00) sehingga
-- faktur paid. RCV-202605-0002 adalah cicilan pertama INV-202605-0002
-- (3463200.00); setelah credit note 432900.00 sisa piutangnya 1530300.00 dan
-- faktur partially_paid.
-- RCV-202605-0003 dibatalkan karena pembayaran QRIS gagal settle, sehingga
-- INV-202605-0003 tetap issued; customer membayar ulang lewat transfer
-- (RCV-202605-0005) yang menunggu dicocokkan dengan rekening koran sebelum
-- posted.
-- Jurnal RCV-202605-0001 saat posted: debit 1-1200 Bank BCA 8044725.00, kredit
-- 1-1300 Piutang Usaha 8044725.00.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. total_amount adalah jumlah amount semua item; hitung ulang di aplikasi
--    (atau trigger) dalam satu transaksi database bersama perubahan item. Saat
--    posting, tolak bila total_amount tidak sama dengan uang yang tercatat di
--    rekening koran.
-- 2. Alokasi ke satu faktur tidak boleh melebihi sisa piutangnya (total faktur
--    dikurangi penerimaan posted lain); aturan lintas tabel ini tidak bisa
--    ditulis sebagai CHECK, validasi di aplikasi dengan mengunci baris
--    sales_invoice (SELECT ... FOR UPDATE).
-- 3. Hapus penerimaan hanya selama status draft; item ikut terhapus karena
--    fk_cash_receipt_item_header memakai ON DELETE CASCADE. Setelah posted,
--    batalkan dengan status cancelled agar jejak audit dan jurnal pembaliknya
--    tetap ada.
-- 4. Satu penerimaan bisa melunasi beberapa faktur customer yang sama (satu
--    baris per faktur), dan satu faktur bisa dilunasi beberapa penerimaan
--    (cicilan). Pastikan customer_id faktur sama dengan customer_id header.
-- 5. Kelebihan bayar customer dicatat sebagai baris tanpa faktur ke akun uang
--    muka penjualan, bukan dialokasikan melebihi sisa faktur; uang muka itu
--    dipakai untuk faktur berikutnya.
-- 6. Untuk mata uang asing, simpan amount dalam currency_code dan hitung nilai
--    rupiah dengan exchange_rate; selisih kurs terhadap kurs faktur dijurnal
--    sebagai laba/rugi selisih kurs.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
