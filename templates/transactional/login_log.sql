-- ============================================================================
-- LOGIN LOG TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Riwayat login dan logout pengguna, termasuk percobaan yang
--              gagal dan akun yang terkunci, dengan alamat IP, user agent
--              dan id sesi untuk deteksi brute force dan investigasi
--              keamanan.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel login_log dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              login_log: di katalog ini tidak ada, tetapi tabel Anda sendiri
--              bisa saja. Di database berisi data, jangan jalankan ulang skrip
--              ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS login_log CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: login_log
-- Description: Satu baris per percobaan login atau logout, ditulis sekali
-- ----------------------------------------------------------------------------
CREATE TABLE login_log (
    login_log_id   VARCHAR(36) PRIMARY KEY,
    username       VARCHAR(50) NOT NULL,
    login_status   VARCHAR(20) NOT NULL,
    failure_reason VARCHAR(100),
    session_id     VARCHAR(36),
    ip_address     VARCHAR(45) NOT NULL,
    user_agent     VARCHAR(255),
    created_at     TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by     VARCHAR(70),

    CONSTRAINT chk_login_log_status CHECK (login_status IN ('success', 'failed', 'locked', 'logout'))
);

CREATE INDEX idx_login_log_username_time ON login_log(username, created_at);
CREATE INDEX idx_login_log_ip_time ON login_log(ip_address, created_at);
CREATE INDEX idx_login_log_session ON login_log(session_id);
CREATE INDEX idx_login_log_created_at ON login_log(created_at);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   username       : username persis seperti diketik di form login; bisa
--                    berisi nama yang tidak ada di user_account (tanda
--                    percobaan menebak akun)
--   login_status   : hasil percobaan: success, failed, locked atau logout
--   failure_reason : alasan gagal untuk failed dan locked: wrong_password,
--                    unknown_user, inactive_account, otp_invalid,
--                    too_many_attempts
--   session_id     : id sesi yang dibuat saat login berhasil; baris logout
--                    memakai id yang sama sehingga lama sesi bisa dihitung
--   user_agent     : browser atau aplikasi klien (header User-Agent), dipotong
--                    255 karakter
--   created_at     : waktu percobaan (WIB)
--   created_by     : selalu 'system': baris ditulis oleh proses login sebelum
--                    ada sesi pengguna
--
-- Nilai login_status:
--   success → username dan password (dan OTP bila aktif) benar, sesi dibuat
--   failed  → percobaan ditolak; dihitung untuk aturan penguncian akun
--   locked  → percobaan ke-5 yang gagal berturut-turut; akun dikunci dan login
--             ditolak sampai user_account.locked_until (15 menit) lewat atau
--             dibuka admin
--   logout  → pengguna keluar atau sesi berakhir karena timeout
--
-- Tabel referensi contoh data:
-- (username mengacu ke user_account.username; session_id ditulis 8 karakter
-- pertama UUID-nya dan user_agent diringkas)
--
-- +----------------+--------------+-------------------+------------+--------------+---------------------+
-- | username       | login_status | failure_reason    | session_id | ip_address   | created_at          |
-- +----------------+--------------+-------------------+------------+--------------+---------------------+
-- | agus.setiawan  | success      | (kosong)          | d5f90a12   | 10.20.5.12   | 2026-05-04 07:50:12 |
-- | andi.wijaya    | success      | (kosong)          | a81c0e57   | 10.10.2.31   | 2026-05-04 08:58:20 |
-- | andi.wijaya    | logout       | (kosong)          | a81c0e57   | 10.10.2.31   | 2026-05-04 17:32:05 |
-- | adm1n          | failed       | unknown_user      | (kosong)   | 103.28.14.77 | 2026-05-18 02:11:09 |
-- | dewi.lestari   | locked       | too_many_attempts | (kosong)   | 180.252.63.9 | 2026-05-20 10:30:00 |
-- | siti.rahmawati | failed       | wrong_password    | (kosong)   | 10.10.3.44   | 2026-05-22 07:59:41 |
-- | siti.rahmawati | success      | (kosong)          | c4d2b913   | 10.10.3.44   | 2026-05-22 08:00:15 |
-- +----------------+--------------+-------------------+------------+--------------+---------------------+
--
-- Baris dewi.lestari: percobaan gagal ke-5 berturut-turut dari IP luar kantor,
-- sehingga user_account.locked_until diisi 2026-05-20 10:45:00 dan admin
-- menerima notifikasi. Baris adm1n adalah tebakan akun dari luar negeri pada
-- dini hari (pola brute force).
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. login_log hanya di-INSERT; tidak ada kolom updated_at dan updated_by.
--    Baris logout adalah baris baru, bukan update atas baris success.
-- 2. Jangan pernah menyimpan password yang diketik, juga untuk percobaan
--    gagal; cukup failure_reason. Pesan ke pengguna tetap umum ("username atau
--    password salah") walau failure_reason membedakan unknown_user dan
--    wrong_password.
-- 3. username sengaja teks tanpa foreign key: percobaan dengan nama yang tidak
--    terdaftar tetap harus tercatat.
-- 4. Penguncian per akun memakai user_account.failed_login_count (gagal
--    berturut-turut); tabel ini melengkapinya dengan penghitungan per
--    ip_address (idx_login_log_ip_time) untuk menangkap serangan yang mencoba
--    banyak username dari satu IP, lalu memblokir IP tersebut sementara.
-- 5. Simpan log login minimal satu tahun untuk kebutuhan audit keamanan;
--    partisi per bulan pada created_at memudahkan pembuangan data lama.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
