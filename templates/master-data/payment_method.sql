-- ============================================================================
-- PAYMENT METHOD TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master metode pembayaran (tunai, transfer bank, kartu debit,
--              kartu kredit, QRIS, e-wallet) dengan akun kas/bank tujuan, biaya
--              MDR dan lama settlement.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel payment_method dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              payment_method: di katalog ini 3 foreign key, di tabel
--              cash_receipt, cash_payment, pos_transaction. Skrip ini tidak
--              membuatnya kembali. Di database berisi data, jangan jalankan
--              ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS payment_method CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: payment_method
-- Description: Cara pembayaran yang bisa dipilih di kasir dan penerimaan kas
-- ----------------------------------------------------------------------------
CREATE TABLE payment_method (
    payment_method_id   VARCHAR(36) PRIMARY KEY,
    payment_method_code VARCHAR(20) NOT NULL,
    payment_method_name VARCHAR(100) NOT NULL,
    method_type         VARCHAR(20) NOT NULL,
    bank_code           VARCHAR(20),
    account_code        VARCHAR(20) NOT NULL,
    fee_percent         NUMERIC(5,2) NOT NULL DEFAULT 0,
    settlement_days     INTEGER NOT NULL DEFAULT 0,
    requires_reference  BOOLEAN NOT NULL DEFAULT FALSE,
    is_active           BOOLEAN NOT NULL DEFAULT TRUE,
    created_at          TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by          VARCHAR(70),
    updated_at          TIMESTAMP,
    updated_by          VARCHAR(70),

    CONSTRAINT uq_payment_method_code UNIQUE (payment_method_code),
    CONSTRAINT chk_payment_method_type CHECK (method_type IN ('cash', 'bank_transfer', 'debit_card', 'credit_card', 'qris', 'e_wallet')),
    CONSTRAINT chk_payment_method_fee_percent CHECK (fee_percent >= 0 AND fee_percent <= 100),
    CONSTRAINT chk_payment_method_settlement_days CHECK (settlement_days >= 0)
);

CREATE INDEX idx_payment_method_name ON payment_method(payment_method_name);
CREATE INDEX idx_payment_method_type ON payment_method(method_type);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   payment_method_code : kode metode pembayaran (CASH, TRF-BCA, QRIS), unik;
--                         tampil di tombol kasir dan di laporan penerimaan
--   method_type         : jenis: cash, bank_transfer, debit_card, credit_card,
--                         qris atau e_wallet
--   bank_code           : bank penerima dana (kode dari master bank, tanpa
--                         foreign key); kosong untuk tunai
--   account_code        : akun kas/bank di chart_of_accounts yang bertambah
--                         saat pembayaran diterima (1-1100 Kas, 1-1200 Bank
--                         BCA)
--   fee_percent         : biaya MDR (Merchant Discount Rate) yang dipotong
--                         bank atau penyedia, dalam persen dari nilai
--                         transaksi
--   settlement_days     : jumlah hari kerja sampai dana masuk ke rekening; 0
--                         berarti dana langsung tersedia (tunai, transfer)
--   requires_reference  : TRUE bila kasir wajib mengisi nomor referensi (nomor
--                         approval EDC, ID transaksi QRIS, nomor bukti
--                         transfer)
--
-- Tabel referensi contoh data:
--
-- +---------------------+---------------------+---------------+-----------+--------------+-------------+-----------------+--------------------+
-- | payment_method_code | payment_method_name | method_type   | bank_code | account_code | fee_percent | settlement_days | requires_reference |
-- +---------------------+---------------------+---------------+-----------+--------------+-------------+-----------------+--------------------+
-- | CASH                | Tunai               | cash          | (kosong)  | 1-1100       |        0.00 |               0 | false              |
-- | TRF-BCA             | Transfer BCA        | bank_transfer | BCA       | 1-1200       |        0.00 |               0 | true               |
-- | TRF-MANDIRI         | Transfer Mandiri    | bank_transfer | MANDIRI   | 1-1210       |        0.00 |               0 | true               |
-- | VA-BCA              | Virtual Account BCA | bank_transfer | BCA       | 1-1200       |        0.00 |               0 | false              |
-- | QRIS                | QRIS                | qris          | BCA       | 1-1200       |        0.70 |               1 | true               |
-- | DEBIT-CARD          | Kartu Debit         | debit_card    | BCA       | 1-1200       |        1.00 |               1 | true               |
-- | CREDIT-CARD         | Kartu Kredit        | credit_card   | BCA       | 1-1200       |        1.80 |               2 | true               |
-- | GIRO-BCA            | Bilyet Giro BCA     | bank_transfer | BCA       | 1-1200       |        0.00 |               1 | true               |
-- +---------------------+---------------------+---------------+-----------+--------------+-------------+-----------------+--------------------+
--
-- Semua baris is_active = true. Contoh MDR: pembayaran QRIS Rp 250000 di kasir
-- dicatat sebagai piutang ke bank 250000.00; saat settlement keesokan harinya
-- bank mentransfer 250000.00 - 0.70% x 250000.00 = 248250.00 ke rekening BCA
-- dan selisih 1750.00 dibukukan sebagai beban administrasi bank.
--
-- VA-BCA tidak meminta nomor referensi karena nomor virtual account sudah
-- menunjuk customer atau faktur tertentu: penerimaan dicocokkan otomatis dari
-- notifikasi bank. TRF-BCA dan TRF-MANDIRI untuk transfer biasa, yang harus
-- dicocokkan manual dengan nomor bukti transfer.
--
-- GIRO-BCA dipakai untuk bilyet giro yang kita terbitkan atas rekening BCA
-- perusahaan dan giro customer yang disetor ke rekening itu. Dana baru
-- berpindah saat giro dikliring, jadi nomor giro wajib dicatat; giro yang
-- belum cair di akhir bulan menjadi pos rekonsiliasi bank.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. payment_method_id dipakai sebagai foreign key oleh penerimaan kas
--    (cash_receipt), pembayaran ke supplier (cash_payment) dan transaksi kasir
--    (pos_transaction) dengan ON DELETE RESTRICT: metode yang pernah dipakai
--    tidak bisa dihapus, set is_active = FALSE.
-- 2. bank_code dan account_code disimpan sebagai kode tanpa foreign key agar
--    master ini bisa di-seed sebelum bank dan bagan akun; aplikasi memvalidasi
--    kodenya saat menyimpan.
-- 3. Untuk metode dengan settlement_days lebih dari 0, penerimaan dicatat dulu
--    ke akun perantara (piutang kartu/QRIS) dan dipindahkan ke akun bank saat
--    dana masuk; sesuaikan account_code bila bagan akun Anda punya akun itu.
-- 4. Tarif MDR QRIS ditetapkan Bank Indonesia dan berbeda untuk usaha mikro
--    dan merchant reguler; simpan tarif yang berlaku untuk perusahaan Anda dan
--    perbarui saat ketentuan berubah.
-- 5. fee_percent hanya perkiraan untuk laporan; biaya sebenarnya diambil dari
--    laporan settlement bank dan bisa berbeda per jenis kartu.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
