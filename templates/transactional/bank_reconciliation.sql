-- ============================================================================
-- BANK RECONCILIATION TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Rekonsiliasi rekening koran bank dengan akun bank di buku
--              besar per tanggal statement: header berisi saldo bank, saldo
--              buku dan saldo setelah penyesuaian; item berisi baris mutasi
--              yang dicocokkan atau menjadi pos rekonsiliasi.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel bank_reconciliation dan
--              bank_reconciliation_item dan diam-diam menghapus foreign key
--              (dan view) tabel lain yang merujuk ke keduanya: di katalog ini
--              tidak ada, tetapi tabel Anda sendiri bisa saja. Di database
--              berisi data, jangan jalankan ulang skrip ini; ubah tabel dengan
--              ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master bank dan chart_of_accounts harus sudah ada sebelum
-- script ini dijalankan; bank_reconciliation dibuat sebelum
-- bank_reconciliation_item.
-- Urutan insert: header rekonsiliasi lebih dulu, lalu baris item hasil impor
-- rekening koran dan pencocokan. Menghapus rekonsiliasi ikut menghapus itemnya
-- (CASCADE); bank dan akun yang sudah direkonsiliasi tidak bisa dihapus
-- (RESTRICT).
-- Dokumen pembukuan yang dicocokkan (penerimaan, pembayaran, jurnal, setoran
-- kasir) ditulis sebagai book_reference tanpa foreign key, karena bisa berasal
-- dari beberapa tabel.
--
-- Relasi bank_reconciliation:
--   bank_id → bank.bank_id (RESTRICT, NOT NULL)
--   account_id → chart_of_accounts.account_id (RESTRICT, NOT NULL)
--
-- Relasi bank_reconciliation_item:
--   bank_reconciliation_id → bank_reconciliation.bank_reconciliation_id (CASCADE, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS bank_reconciliation_item CASCADE;
DROP TABLE IF EXISTS bank_reconciliation CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: bank_reconciliation (HEADER)
-- Description: Header rekonsiliasi satu rekening bank per tanggal statement
-- ----------------------------------------------------------------------------
CREATE TABLE bank_reconciliation (
    bank_reconciliation_id VARCHAR(36) PRIMARY KEY,
    reconciliation_number  VARCHAR(20) NOT NULL,
    statement_date         DATE NOT NULL,
    bank_id                VARCHAR(36) NOT NULL,
    account_id             VARCHAR(36) NOT NULL,
    bank_account_number    VARCHAR(50) NOT NULL,
    statement_balance      NUMERIC(15,2) NOT NULL DEFAULT 0,
    book_balance           NUMERIC(15,2) NOT NULL DEFAULT 0,
    adjusted_bank_balance  NUMERIC(15,2) NOT NULL DEFAULT 0,
    adjusted_book_balance  NUMERIC(15,2) NOT NULL DEFAULT 0,
    difference_amount      NUMERIC(15,2) NOT NULL DEFAULT 0,
    status                 VARCHAR(20) NOT NULL DEFAULT 'draft',
    notes                  VARCHAR(255),
    created_at             TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by             VARCHAR(70),
    updated_at             TIMESTAMP,
    updated_by             VARCHAR(70),

    CONSTRAINT uq_bank_reconciliation_number UNIQUE (reconciliation_number),
    CONSTRAINT chk_bank_reconciliation_status CHECK (status IN ('draft', 'reconciled', 'approved')),

    CONSTRAINT fk_bank_reconciliation_bank FOREIGN KEY (bank_id)
        REFERENCES bank(bank_id) ON DELETE RESTRICT,
    CONSTRAINT fk_bank_reconciliation_account FOREIGN KEY (account_id)
        REFERENCES chart_of_accounts(account_id) ON DELETE RESTRICT
);

CREATE INDEX idx_bank_reconciliation_bank ON bank_reconciliation(bank_id);
CREATE INDEX idx_bank_reconciliation_account ON bank_reconciliation(account_id);
CREATE INDEX idx_bank_reconciliation_statement_date ON bank_reconciliation(statement_date);
CREATE INDEX idx_bank_reconciliation_status ON bank_reconciliation(status);
CREATE INDEX idx_bank_reconciliation_account_number ON bank_reconciliation(bank_account_number);

-- ----------------------------------------------------------------------------
-- Table: bank_reconciliation_item (DETAIL)
-- Description: Baris mutasi bank atau buku yang dicocokkan dalam rekonsiliasi
-- ----------------------------------------------------------------------------
CREATE TABLE bank_reconciliation_item (
    bank_reconciliation_item_id VARCHAR(36) PRIMARY KEY,
    bank_reconciliation_id      VARCHAR(36) NOT NULL,
    line_no                     INTEGER NOT NULL,
    transaction_date            DATE NOT NULL,
    description                 VARCHAR(255) NOT NULL,
    book_reference              VARCHAR(50),
    bank_amount                 NUMERIC(15,2),
    book_amount                 NUMERIC(15,2),
    match_status                VARCHAR(20) NOT NULL DEFAULT 'unmatched',
    reconciling_type            VARCHAR(20),
    created_at                  TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by                  VARCHAR(70),
    updated_at                  TIMESTAMP,
    updated_by                  VARCHAR(70),

    CONSTRAINT uq_bank_reconciliation_item_line UNIQUE (bank_reconciliation_id, line_no),
    CONSTRAINT chk_bank_reconciliation_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_bank_reconciliation_item_match CHECK (match_status IN ('matched', 'reconciling', 'unmatched')),
    CONSTRAINT chk_bank_reconciliation_item_type CHECK (reconciling_type IN ('deposit_in_transit', 'outstanding_check', 'unrecorded_receipt', 'bank_charge', 'bank_interest', 'error')),

    CONSTRAINT fk_bank_reconciliation_item_header FOREIGN KEY (bank_reconciliation_id)
        REFERENCES bank_reconciliation(bank_reconciliation_id) ON DELETE CASCADE
);

CREATE INDEX idx_bank_reconciliation_item_book_ref ON bank_reconciliation_item(book_reference);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama bank_reconciliation:
--   reconciliation_number : nomor rekonsiliasi, format BRC-YYYYMM-NNNN
--                           mengikuti bulan statement_date, unik
--   statement_date        : tanggal saldo akhir rekening koran yang
--                           direkonsiliasi (biasanya akhir bulan)
--   bank_id, account_id   : bank penerbit rekening dan akun buku besar yang
--                           mewakilinya (1-1200 Bank BCA, 1-1210 Bank Mandiri)
--   bank_account_number   : nomor rekening perusahaan di bank tersebut
--   statement_balance     : saldo akhir menurut rekening koran
--   book_balance          : saldo akun account_id di buku besar per
--                           statement_date, sebelum penyesuaian
--   adjusted_bank_balance : statement_balance + deposit_in_transit -
--                           outstanding_check (+/- error di sisi bank)
--   adjusted_book_balance : book_balance + unrecorded_receipt + bank_interest
--                           - bank_charge (+/- error di sisi buku)
--   difference_amount     : adjusted_bank_balance - adjusted_book_balance;
--                           harus 0 sebelum status reconciled
--
-- Penjelasan kolom utama bank_reconciliation_item:
--   transaction_date         : tanggal mutasi di rekening koran, atau tanggal
--                              dokumen bila mutasi hanya ada di buku
--   description              : keterangan mutasi seperti tertulis di rekening
--                              koran, atau uraian dokumen buku
--   book_reference           : nomor dokumen pembukuan yang cocok (RCV-...,
--                              PAY-..., JV-..., CDM-...); kosong bila belum
--                              ada di buku
--   bank_amount, book_amount : nilai bertanda (positif = uang masuk, negatif =
--                              uang keluar) menurut bank dan menurut buku;
--                              kosong bila mutasi tidak ada di sisi itu
--   match_status             : matched (ada di kedua sisi dengan nilai sama),
--                              reconciling (selisih yang sudah dijelaskan
--                              reconciling_type) atau unmatched (belum
--                              dijelaskan)
--   reconciling_type         : jenis pos rekonsiliasi untuk baris reconciling;
--                              kosong untuk baris matched
--
-- Status workflow (header):
--   draft      → rekening koran diimpor dan dicocokkan; masih ada baris
--                unmatched atau difference_amount belum 0
--   reconciled → semua baris sudah matched atau reconciling dan
--                difference_amount = 0; jurnal penyesuaian sisi buku sudah
--                dibuat
--   approved   → diperiksa dan disetujui supervisor finance; header dan item
--                dikunci
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   bank              : BCA, MANDIRI
--   chart_of_accounts : 1-1200, 1-1210
--
-- Tabel referensi contoh data (bank_reconciliation):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------------+----------------+---------+---------+-------------------+--------------+-----------------------+-----------------------+-------------------+------------+
-- | reconciliation_number | statement_date | bank    | account | statement_balance | book_balance | adjusted_bank_balance | adjusted_book_balance | difference_amount | status     |
-- +-----------------------+----------------+---------+---------+-------------------+--------------+-----------------------+-----------------------+-------------------+------------+
-- | BRC-202604-0001       | 2026-04-30     | BCA     | 1-1200  |       98765000.00 |  98765000.00 |           98765000.00 |           98765000.00 |              0.00 | approved   |
-- | BRC-202605-0001       | 2026-05-31     | BCA     | 1-1200  |      151435000.00 | 102380000.00 |          152465000.00 |          152465000.00 |              0.00 | reconciled |
-- | BRC-202605-0002       | 2026-05-31     | MANDIRI | 1-1210  |       48293500.00 |  48300000.00 |           48293500.00 |           48300000.00 |          -6500.00 | draft      |
-- +-----------------------+----------------+---------+---------+-------------------+--------------+-----------------------+-----------------------+-------------------+------------+
--
-- bank_account_number: 5271234567 untuk BCA dan 1370012345678 untuk Mandiri.
--
-- Tabel referensi contoh data (bank_reconciliation_item):
--
-- +---------------------+---------+------------------+-------------------------------------+-----------------+-------------+-------------+--------------+--------------------+
-- | bank_reconciliation | line_no | transaction_date | description                         | book_reference  | bank_amount | book_amount | match_status | reconciling_type   |
-- +---------------------+---------+------------------+-------------------------------------+-----------------+-------------+-------------+--------------+--------------------+
-- | BRC-202605-0001     |       1 | 2026-05-22       | TRF MASUK PT MAJU BERSAMA SEJAHTERA | RCV-202605-0001 |  8044725.00 |  8044725.00 | matched      | (kosong)           |
-- | BRC-202605-0001     |       2 | 2026-05-27       | SETORAN MODAL PEMEGANG SAHAM        | RCV-202605-0004 | 50000000.00 | (kosong)    | reconciling  | unrecorded_receipt |
-- | BRC-202605-0001     |       3 | 2026-05-29       | Giro ke CV Teknik Servis Mandiri    | PAY-202605-0006 | (kosong)    | -1470000.00 | reconciling  | outstanding_check  |
-- | BRC-202605-0001     |       4 | 2026-05-30       | Setoran kas kantor ke BCA           | PAY-202605-0007 | (kosong)    |  2500000.00 | reconciling  | deposit_in_transit |
-- | BRC-202605-0001     |       5 | 2026-05-31       | BIAYA ADMINISTRASI                  | (kosong)        |   -15000.00 | (kosong)    | reconciling  | bank_charge        |
-- | BRC-202605-0001     |       6 | 2026-05-31       | BUNGA JASA GIRO                     | (kosong)        |   125000.00 | (kosong)    | reconciling  | bank_interest      |
-- | BRC-202605-0001     |       7 | 2026-05-31       | PAJAK BUNGA                         | (kosong)        |   -25000.00 | (kosong)    | reconciling  | bank_charge        |
-- | BRC-202605-0002     |       1 | 2026-05-31       | BIAYA TRANSFER SKN                  | (kosong)        |    -6500.00 | (kosong)    | unmatched    | (kosong)           |
-- +---------------------+---------+------------------+-------------------------------------+-----------------+-------------+-------------+--------------+--------------------+
--
-- Baris matched lain BRC-202605-0001 (PAY-202605-0001, PAY-202605-0002,
-- setoran kasir CDM-202605-0004 dan CDM-202605-0006) tidak ditampilkan.
-- Giro PAY-202605-0006 (1500000.00 dikurangi PPh 23 30000.00) belum dicairkan
-- vendor, dan setoran kas PAY-202605-0007 pada Sabtu sore baru masuk rekening
-- koran Juni.
-- Perhitungan BRC-202605-0001:
--   saldo bank disesuaikan = 151435000.00 + 2500000.00 (setoran dalam
--                            perjalanan) - 1470000.00 (giro beredar)
--                          = 152465000.00
--   saldo buku disesuaikan = 102380000.00 + 50000000.00 (setoran modal belum
--                            dibukukan) + 125000.00 - 15000.00 - 25000.00
--                          = 152465000.00
--   difference_amount      = 152465000.00 - 152465000.00 = 0.00
-- BRC-202605-0002 masih draft: biaya SKN 6500.00 belum dijelaskan sehingga
-- difference_amount = -6500.00; setelah ditandai bank_charge dan dijurnal,
-- saldo buku disesuaikan menjadi 48293500.00 dan selisihnya 0.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. adjusted_bank_balance, adjusted_book_balance dan difference_amount adalah
--    nilai turunan dari header dan item; hitung ulang di aplikasi setiap kali
--    item berubah, dalam transaksi yang sama.
-- 2. Pos di sisi buku (unrecorded_receipt, bank_charge, bank_interest, error
--    buku) wajib dibukukan: buat jurnal penyesuaian atau posting dokumen yang
--    masih draft (RCV-202605-0004) sebelum status reconciled. Pos di sisi bank
--    (deposit_in_transit, outstanding_check) tidak dijurnal, cukup dipantau
--    sampai muncul di rekening koran bulan berikutnya.
-- 3. Pajak bunga jasa giro adalah PPh final 20% yang dipotong bank (125000.00
--    x 20% = 25000.00); dalam jurnal penyesuaian catat sebagai beban pajak,
--    bukan beban administrasi bank.
-- 4. Aturan "reconciling_type wajib diisi bila match_status = reconciling"
--    melibatkan dua kolom; validasi di aplikasi. Pencocokan otomatis memakai
--    nilai dan tanggal (selisih tanggal maksimal 3 hari) lalu dikonfirmasi
--    staf finance.
-- 5. Rekonsiliasi approved tidak dihapus atau diubah; koreksi dibuat lewat
--    rekonsiliasi bulan berikutnya. Menghapus header draft ikut menghapus
--    itemnya karena fk_bank_reconciliation_item_header memakai ON DELETE
--    CASCADE.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
