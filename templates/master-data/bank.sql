-- ============================================================================
-- BANK TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master bank dengan sandi bank Bank Indonesia (kode kliring tiga
--              digit), kode SWIFT/BIC untuk transfer luar negeri dan negara.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel bank dan diam-diam menghapus
--              foreign key (dan view) tabel lain yang merujuk ke bank: di
--              katalog ini 1 foreign key, di tabel bank_reconciliation. Skrip
--              ini tidak membuatnya kembali. Di database berisi data, jangan
--              jalankan ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS bank CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: bank
-- Description: Daftar bank untuk rekening perusahaan, supplier dan karyawan
-- ----------------------------------------------------------------------------
CREATE TABLE bank (
    bank_id      VARCHAR(36) PRIMARY KEY,
    bank_code    VARCHAR(20) NOT NULL,
    bank_name    VARCHAR(100) NOT NULL,
    bi_code      VARCHAR(10),
    swift_code   VARCHAR(20),
    country_code VARCHAR(5) NOT NULL DEFAULT 'ID',
    is_active    BOOLEAN NOT NULL DEFAULT TRUE,
    created_at   TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by   VARCHAR(70),
    updated_at   TIMESTAMP,
    updated_by   VARCHAR(70),

    CONSTRAINT uq_bank_code UNIQUE (bank_code),
    CONSTRAINT uq_bank_bi_code UNIQUE (bi_code)
);

CREATE INDEX idx_bank_name ON bank(bank_name);
CREATE INDEX idx_bank_swift_code ON bank(swift_code);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   bank_code    : kode singkat bank yang dipakai di aplikasi (BCA, MANDIRI),
--                  unik
--   bi_code      : sandi bank dari Bank Indonesia, tiga digit (014 untuk BCA);
--                  dipakai di file transfer massal SKN/RTGS dan BI-FAST; unik,
--                  kosong untuk bank luar negeri
--   swift_code   : kode SWIFT/BIC 8 atau 11 karakter untuk transfer
--                  internasional (CENAIDJA)
--   country_code : negara kantor pusat bank, kode ISO dari master country
--   is_active    : FALSE untuk bank yang sudah merger atau tidak dipakai lagi;
--                  rekening lama tetap menyimpan kodenya
--
-- Tabel referensi contoh data:
--
-- +-----------+----------------------------------------+----------+------------+--------------+
-- | bank_code | bank_name                              | bi_code  | swift_code | country_code |
-- +-----------+----------------------------------------+----------+------------+--------------+
-- | BCA       | PT Bank Central Asia Tbk               |      014 | CENAIDJA   | ID           |
-- | MANDIRI   | PT Bank Mandiri (Persero) Tbk          |      008 | BMRIIDJA   | ID           |
-- | BNI       | PT Bank Negara Indonesia (Persero) Tbk |      009 | BNINIDJA   | ID           |
-- | BRI       | PT Bank Rakyat Indonesia (Persero) Tbk |      002 | BRINIDJA   | ID           |
-- | BSI       | PT Bank Syariah Indonesia Tbk          |      451 | BSMDIDJA   | ID           |
-- | CIMB      | PT Bank CIMB Niaga Tbk                 |      022 | BNIAIDJA   | ID           |
-- | BTN       | PT Bank Tabungan Negara (Persero) Tbk  |      200 | BTANIDJA   | ID           |
-- | DBS-SG    | DBS Bank Ltd Singapore                 | (kosong) | DBSSSGSG   | SG           |
-- +-----------+----------------------------------------+----------+------------+--------------+
--
-- BCA, MANDIRI, BNI dan BRI adalah bank yang dipakai contoh data template lain
-- (payment_method, supplier, employee, payroll). Baris DBS-SG menunjukkan bank
-- luar negeri: tanpa sandi BI, hanya kode SWIFT. Karena bi_code kosong (NULL),
-- kunci unik uq_bank_bi_code tidak menghalangi banyak bank luar negeri.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Sandi bank disimpan sebagai teks tiga digit: 008 dan 002 kehilangan nol
--    di depan bila disimpan sebagai angka, dan file transfer bank menolak
--    sandi yang tidak lengkap.
-- 2. Nomor rekening tidak disimpan di tabel ini: rekening perusahaan menjadi
--    akun kas/bank di chart_of_accounts, rekening supplier dan karyawan
--    disimpan di master masing-masing bersama bank_code.
-- 3. Bank yang merger (misalnya tiga bank syariah BUMN yang menjadi BSI pada
--    2021) tetap disimpan dengan is_active = FALSE agar data rekening lama
--    masih terbaca; jangan hapus kodenya karena payroll dan supplier menyimpan
--    bank_code tanpa foreign key.
-- 4. Validasi format di aplikasi: bi_code tepat tiga digit, swift_code 8 atau
--    11 huruf/angka dengan huruf kelima dan keenam sama dengan kode negara.
-- 5. Untuk transfer massal (payroll), bank tujuan yang sama dengan bank
--    perusahaan biasanya memakai transfer internal (tanpa biaya), yang lain
--    lewat BI-FAST atau SKN; bandingkan bank_code karyawan dengan bank
--    rekening perusahaan saat menyusun file transfer.
-- 6. Nomor virtual account pelanggan atau supplier bukan bank baru: simpan di
--    data rekening atau di referensi pembayaran, dengan bank_code bank
--    penerbitnya.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
