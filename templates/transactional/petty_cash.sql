-- ============================================================================
-- PETTY CASH TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Kas kecil dengan sistem dana tetap (imprest): header berisi
--              pemegang kas, periode, dana tetap, kas fisik dan nilai
--              pengisian kembali; item berisi rincian pengeluaran per nota
--              dengan akun bebannya.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel petty_cash dan
--              petty_cash_item dan diam-diam menghapus foreign key (dan view)
--              tabel lain yang merujuk ke keduanya: di katalog ini tidak ada,
--              tetapi tabel Anda sendiri bisa saja. Di database berisi data,
--              jangan jalankan ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master employee dan chart_of_accounts harus sudah ada
-- sebelum script ini dijalankan; petty_cash dibuat sebelum petty_cash_item.
-- Urutan insert: header petty_cash lebih dulu, lalu setiap nota pengeluaran
-- sebagai baris petty_cash_item. Menghapus dokumen kas kecil ikut menghapus
-- rinciannya (CASCADE); karyawan pemegang kas dan akun beban yang sudah
-- dipakai tidak bisa dihapus (RESTRICT).
-- Satu dokumen petty_cash mencakup satu periode pengisian kembali
-- (replenishment) untuk satu pemegang kas.
--
-- Relasi petty_cash:
--   custodian_employee_id → employee.employee_id (RESTRICT, NOT NULL)
--
-- Relasi petty_cash_item:
--   petty_cash_id → petty_cash.petty_cash_id (CASCADE, NOT NULL)
--   account_id → chart_of_accounts.account_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS petty_cash_item CASCADE;
DROP TABLE IF EXISTS petty_cash CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: petty_cash (HEADER)
-- Description: Header periode kas kecil dan pengajuan pengisian kembali
-- ----------------------------------------------------------------------------
CREATE TABLE petty_cash (
    petty_cash_id         VARCHAR(36) PRIMARY KEY,
    petty_cash_number     VARCHAR(20) NOT NULL,
    transaction_date      DATE NOT NULL DEFAULT CURRENT_DATE,
    period_start          DATE NOT NULL,
    custodian_employee_id VARCHAR(36) NOT NULL,
    float_amount          NUMERIC(15,2) NOT NULL,
    total_expense         NUMERIC(15,2) NOT NULL DEFAULT 0,
    cash_on_hand          NUMERIC(15,2) NOT NULL DEFAULT 0,
    replenish_amount      NUMERIC(15,2) NOT NULL DEFAULT 0,
    status                VARCHAR(20) NOT NULL DEFAULT 'draft',
    notes                 VARCHAR(255),
    created_at            TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by            VARCHAR(70),
    updated_at            TIMESTAMP,
    updated_by            VARCHAR(70),

    CONSTRAINT uq_petty_cash_number UNIQUE (petty_cash_number),
    CONSTRAINT chk_petty_cash_float_amount CHECK (float_amount > 0),
    CONSTRAINT chk_petty_cash_total_expense CHECK (total_expense >= 0),
    CONSTRAINT chk_petty_cash_cash_on_hand CHECK (cash_on_hand >= 0),
    CONSTRAINT chk_petty_cash_status CHECK (status IN ('draft', 'approved', 'settled', 'cancelled')),

    CONSTRAINT fk_petty_cash_custodian_employee FOREIGN KEY (custodian_employee_id)
        REFERENCES employee(employee_id) ON DELETE RESTRICT
);

CREATE INDEX idx_petty_cash_custodian_employee ON petty_cash(custodian_employee_id);
CREATE INDEX idx_petty_cash_date ON petty_cash(transaction_date);
CREATE INDEX idx_petty_cash_period_start ON petty_cash(period_start);
CREATE INDEX idx_petty_cash_status ON petty_cash(status);

-- ----------------------------------------------------------------------------
-- Table: petty_cash_item (DETAIL)
-- Description: Rincian pengeluaran kas kecil, satu baris per nota
-- ----------------------------------------------------------------------------
CREATE TABLE petty_cash_item (
    petty_cash_item_id VARCHAR(36) PRIMARY KEY,
    petty_cash_id      VARCHAR(36) NOT NULL,
    line_no            INTEGER NOT NULL,
    expense_date       DATE NOT NULL,
    account_id         VARCHAR(36) NOT NULL,
    description        VARCHAR(255) NOT NULL,
    receipt_number     VARCHAR(50),
    amount             NUMERIC(15,2) NOT NULL,
    created_at         TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by         VARCHAR(70),
    updated_at         TIMESTAMP,
    updated_by         VARCHAR(70),

    CONSTRAINT uq_petty_cash_item_line UNIQUE (petty_cash_id, line_no),
    CONSTRAINT chk_petty_cash_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_petty_cash_item_amount CHECK (amount > 0),

    CONSTRAINT fk_petty_cash_item_header FOREIGN KEY (petty_cash_id)
        REFERENCES petty_cash(petty_cash_id) ON DELETE CASCADE,
    CONSTRAINT fk_petty_cash_item_account FOREIGN KEY (account_id)
        REFERENCES chart_of_accounts(account_id) ON DELETE RESTRICT
);

CREATE INDEX idx_petty_cash_item_account ON petty_cash_item(account_id);
CREATE INDEX idx_petty_cash_item_expense_date ON petty_cash_item(expense_date);
CREATE INDEX idx_petty_cash_item_receipt ON petty_cash_item(receipt_number);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama petty_cash:
--   petty_cash_number     : nomor dokumen, format PC-YYYYMM-NNNN, unik
--   transaction_date      : tanggal pengajuan pengisian kembali, sekaligus
--                           akhir periode
--   period_start          : awal periode pengeluaran yang
--                           dipertanggungjawabkan
--   custodian_employee_id : karyawan pemegang kas kecil; bertanggung jawab
--                           atas selisih kas
--   float_amount          : dana tetap (imprest) yang dipegang, misalnya
--                           5000000.00 untuk kantor pusat
--   total_expense         : jumlah amount semua item (nota) periode ini
--   cash_on_hand          : uang fisik hasil hitung di akhir periode; 0.00
--                           selama belum dihitung
--   replenish_amount      : nilai pengisian kembali = float_amount -
--                           cash_on_hand; bila berbeda dari total_expense,
--                           selisihnya adalah kas kurang atau kas lebih
--
-- Penjelasan kolom utama petty_cash_item:
--   expense_date   : tanggal pengeluaran sesuai nota
--   account_id     : akun beban di chart_of_accounts (6-1200 Beban
--                    Transportasi, 6-1300 Beban Alat Tulis Kantor, 6-1500
--                    Beban Pemeliharaan)
--   receipt_number : nomor nota atau kuitansi dari penjual; kosong bila tanpa
--                    nota (tol, parkir) dan diganti bukti pengeluaran internal;
--                    diindeks untuk menolak nota yang dipakai dua kali
--   amount         : nilai pengeluaran dalam Rupiah, harus lebih dari 0
--
-- Status workflow (header):
--   draft     → pemegang kas mencatat nota selama periode berjalan
--   approved  → kas fisik sudah dihitung, pengajuan disetujui supervisor
--               finance; menunggu transfer pengisian kembali
--   settled   → replenish_amount sudah ditransfer ke kas kecil dan jurnal
--               beban diposting; dokumen dikunci
--   cancelled → dibatalkan sebelum approved (misalnya dokumen ganda)
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   employee          : EMP-0002, EMP-0003, EMP-0005
--   chart_of_accounts : 6-1200, 6-1300, 6-1500, 1-1110, 1-1200
--
-- Tabel referensi contoh data (petty_cash):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-------------------+------------------+--------------+--------------------+--------------+---------------+--------------+------------------+-----------+
-- | petty_cash_number | transaction_date | period_start | custodian_employee | float_amount | total_expense | cash_on_hand | replenish_amount | status    |
-- +-------------------+------------------+--------------+--------------------+--------------+---------------+--------------+------------------+-----------+
-- | PC-202605-0001    | 2026-05-15       | 2026-05-04   | EMP-0002           |   5000000.00 |     550000.00 |   4450000.00 |        550000.00 | settled   |
-- | PC-202605-0002    | 2026-05-29       | 2026-05-18   | EMP-0002           |   5000000.00 |     700000.00 |   4280000.00 |        720000.00 | approved  |
-- | PC-202605-0003    | 2026-05-29       | 2026-05-25   | EMP-0005           |   2000000.00 |     131000.00 |         0.00 |             0.00 | draft     |
-- | PC-202605-0004    | 2026-05-08       | 2026-05-04   | EMP-0003           |   1000000.00 |          0.00 |         0.00 |             0.00 | cancelled |
-- +-------------------+------------------+--------------+--------------------+--------------+---------------+--------------+------------------+-----------+
--
-- Tabel referensi contoh data (petty_cash_item):
--
-- +----------------+---------+--------------+---------+----------------------------------------+----------------+-----------+
-- | petty_cash     | line_no | expense_date | account | description                            | receipt_number | amount    |
-- +----------------+---------+--------------+---------+----------------------------------------+----------------+-----------+
-- | PC-202605-0001 |       1 | 2026-05-05   | 6-1200  | Ojek online kirim dokumen ke CUST-0001 | GRB-0505-113   |  48000.00 |
-- | PC-202605-0001 |       2 | 2026-05-06   | 6-1300  | Meterai 10000 x 10 lembar              | NT-01882       | 100000.00 |
-- | PC-202605-0001 |       3 | 2026-05-08   | 6-1200  | Tol dan parkir kunjungan ke Bandung    | (kosong)       | 187500.00 |
-- | PC-202605-0001 |       4 | 2026-05-12   | 6-1500  | Perbaikan kunci lemari arsip           | NT-02210       | 150000.00 |
-- | PC-202605-0001 |       5 | 2026-05-14   | 6-1300  | Fotokopi dan jilid proposal            | NT-02291       |  64500.00 |
-- | PC-202605-0002 |       1 | 2026-05-19   | 6-1200  | BBM mobil box B 9123 KJT               | SPBU-3412      | 300000.00 |
-- | PC-202605-0002 |       2 | 2026-05-21   | 6-1300  | Tinta printer kantor                   | NT-02477       | 275000.00 |
-- | PC-202605-0002 |       3 | 2026-05-26   | 6-1500  | Ganti lampu ruang arsip                | NT-02530       | 125000.00 |
-- +----------------+---------+--------------+---------+----------------------------------------+----------------+-----------+
--
-- (rincian PC-202605-0003 di cabang Bandung tidak ditampilkan: parkir dan
-- ongkos kirim ke CUST-0004 35000.00 serta kertas struk thermal 96000.00)
--
-- Perhitungan:
--   PC-202605-0001 : 48000.00 + 100000.00 + 187500.00 + 150000.00 + 64500.00 =
--                    550000.00; replenish = 5000000.00 - 4450000.00 =
--                    550000.00, tanpa selisih
--   PC-202605-0002 : 300000.00 + 275000.00 + 125000.00 = 700000.00; replenish
--                    = 5000000.00 - 4280000.00 = 720000.00, kas kurang
--                    20000.00
--
-- Jurnal saat PC-202605-0001 settled: debit 6-1200 235500.00, 6-1300
-- 164500.00 dan 6-1500 150000.00; kredit 1-1200 Bank BCA 550000.00 (transfer
-- pengisian kembali ke pemegang kas).
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Sistem imprest: dana tetap hanya dijurnal sekali saat kas kecil dibentuk
--    (debit 1-1110 Kas Kecil, kredit bank). Setiap pengisian kembali mendebit
--    akun beban per item dan mengkredit bank, sehingga saldo 1-1110 tetap
--    sebesar float_amount.
-- 2. total_expense adalah jumlah amount item dan replenish_amount =
--    float_amount - cash_on_hand; hitung ulang di aplikasi setiap kali item
--    atau cash_on_hand berubah.
-- 3. Selisih replenish_amount - total_expense (PC-202605-0002: 20000.00)
--    adalah kas kurang yang harus dijelaskan pemegang kas: dibebankan ke akun
--    selisih kas perusahaan atau dipotong dari pemegang kas sesuai kebijakan.
-- 4. Batasi nilai per nota di aplikasi (misalnya maksimal 1000000.00);
--    pengeluaran yang lebih besar lewat cash_payment atau expense_claim dengan
--    approval.
-- 5. Aturan lintas kolom seperti expense_date di antara period_start dan
--    transaction_date, dan cash_on_hand <= float_amount, divalidasi di
--    aplikasi.
-- 6. Dokumen settled tidak diubah atau dihapus. Menghapus dokumen draft ikut
--    menghapus itemnya karena fk_petty_cash_item_header memakai ON DELETE
--    CASCADE; karyawan dan akun yang sudah dipakai tidak bisa dihapus
--    (RESTRICT).
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
