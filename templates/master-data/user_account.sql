-- ============================================================================
-- USER ACCOUNT TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Akun login aplikasi: username, email, password hash (atau
--              login SSO), role, tautan ke karyawan, penguncian setelah gagal
--              login berulang dan kewajiban ganti password.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel user_account dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              user_account: di katalog ini 1 foreign key, di tabel
--              notification_setting. Skrip ini tidak membuatnya kembali. Di
--              database berisi data, jangan jalankan ulang skrip ini; ubah
--              tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS user_account CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: user_account
-- Description: Akun pengguna aplikasi beserta role dan status keamanannya
-- ----------------------------------------------------------------------------
CREATE TABLE user_account (
    user_account_id      VARCHAR(36) PRIMARY KEY,
    username             VARCHAR(50) NOT NULL,
    email                VARCHAR(100) NOT NULL,
    full_name            VARCHAR(100) NOT NULL,
    password_hash        VARCHAR(255),
    auth_provider        VARCHAR(20) NOT NULL DEFAULT 'local',
    role_code            VARCHAR(20) NOT NULL,
    employee_code        VARCHAR(20),
    failed_login_count   INTEGER NOT NULL DEFAULT 0,
    locked_until         TIMESTAMP,
    last_login_at        TIMESTAMP,
    must_change_password BOOLEAN NOT NULL DEFAULT TRUE,
    is_active            BOOLEAN NOT NULL DEFAULT TRUE,
    created_at           TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by           VARCHAR(70),
    updated_at           TIMESTAMP,
    updated_by           VARCHAR(70),

    CONSTRAINT uq_user_account_username UNIQUE (username),
    CONSTRAINT uq_user_account_email UNIQUE (email),
    CONSTRAINT chk_user_account_auth_provider CHECK (auth_provider IN ('local', 'google', 'microsoft', 'ldap')),
    CONSTRAINT chk_user_account_failed_login CHECK (failed_login_count >= 0)
);

CREATE INDEX idx_user_account_full_name ON user_account(full_name);
CREATE INDEX idx_user_account_role ON user_account(role_code);
CREATE INDEX idx_user_account_employee ON user_account(employee_code);
CREATE INDEX idx_user_account_last_login ON user_account(last_login_at);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   username             : nama login huruf kecil (format nama.depan untuk
--                          karyawan), unik
--   email                : email kerja untuk reset password dan notifikasi,
--                          unik
--   password_hash        : hasil hash password dengan algoritme lambat
--                          bergaram (argon2id atau bcrypt), lengkap dengan
--                          parameternya; tidak pernah password asli. Kosong
--                          untuk akun SSO (auth_provider selain local)
--   auth_provider        : cara login: local (username dan password), google,
--                          microsoft atau ldap (login lewat penyedia identitas
--                          perusahaan)
--   role_code            : role akun (kode dari master role, tanpa foreign
--                          key); menentukan menu dan hak akses
--   employee_code        : karyawan pemilik akun (kode dari master employee);
--                          kosong untuk akun teknis seperti admin
--   failed_login_count   : jumlah gagal login berturut-turut; kembali 0
--                          setelah login berhasil
--   locked_until         : akun dikunci sampai waktu ini setelah terlalu
--                          banyak gagal login; kosong berarti tidak terkunci
--   last_login_at        : waktu login terakhir yang berhasil; dasar
--                          penonaktifan akun yang lama tidak dipakai
--   must_change_password : TRUE memaksa pengguna mengganti password saat login
--                          berikutnya (akun baru, setelah reset oleh admin)
--
-- Tabel referensi contoh data (akun):
--
-- +----------------+----------------------+---------------+-----------+---------------+
-- | username       | full_name            | auth_provider | role_code | employee_code |
-- +----------------+----------------------+---------------+-----------+---------------+
-- | admin          | Administrator Sistem | local         | ADMIN     | (kosong)      |
-- | andi.wijaya    | Andi Wijaya          | local         | SALES     | EMP-0001      |
-- | siti.rahmawati | Siti Rahmawati       | local         | FINANCE   | EMP-0002      |
-- | rudi.hartono   | Rudi Hartono         | local         | WAREHOUSE | EMP-0003      |
-- | agus.setiawan  | Agus Setiawan        | local         | CASHIER   | EMP-0005      |
-- | dewi.lestari   | Dewi Lestari         | local         | HR        | EMP-0004      |
-- | rina.marlina   | Rina Marlina         | google        | ADMIN     | EMP-0007      |
-- +----------------+----------------------+---------------+-----------+---------------+
--
-- Tabel referensi contoh data (status keamanan per 2026-05-20 10:35):
--
-- +----------------+--------------------+---------------------+---------------------+
-- | username       | failed_login_count | locked_until        | last_login_at       |
-- +----------------+--------------------+---------------------+---------------------+
-- | admin          |                  0 | (kosong)            | 2026-05-20 08:02:11 |
-- | andi.wijaya    |                  0 | (kosong)            | 2026-05-20 08:15:47 |
-- | siti.rahmawati |                  0 | (kosong)            | 2026-05-19 16:40:02 |
-- | rudi.hartono   |                  1 | (kosong)            | 2026-05-20 07:31:25 |
-- | agus.setiawan  |                  0 | (kosong)            | 2026-05-20 07:55:40 |
-- | dewi.lestari   |                  5 | 2026-05-20 10:45:00 | 2026-05-18 17:05:12 |
-- | rina.marlina   |                  0 | (kosong)            | 2026-05-20 08:00:03 |
-- +----------------+--------------------+---------------------+---------------------+
--
-- Kolom password_hash sengaja tidak ditampilkan: contoh data dan file seed
-- tidak boleh berisi password atau hash password yang bisa dipakai ulang. Akun
-- dewi.lestari sedang terkunci 15 menit setelah lima kali salah password;
-- rina.marlina login lewat Google Workspace perusahaan sehingga
-- password_hash-nya kosong.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Jangan pernah menyimpan password asli atau hash cepat (MD5, SHA-1,
--    SHA-256 tanpa garam). Pakai argon2id atau bcrypt dengan cost yang cukup,
--    dan bandingkan hash dengan fungsi pembanding waktu-konstan.
-- 2. Tidak ada password bawaan. Akun admin pertama dibuat oleh proses
--    instalasi dengan password acak sekali pakai yang ditampilkan satu kali
--    (atau dikirim ke email admin), dengan must_change_password = TRUE.
-- 3. role_code dan employee_code adalah kode tanpa foreign key, sehingga akun
--    admin bisa dibuat sebelum master role dan employee terisi. Aplikasi
--    memvalidasi kedua kode itu setiap kali akun disimpan.
-- 4. Karyawan yang keluar (employee.is_active = FALSE) harus dinonaktifkan
--    akunnya pada hari yang sama; job harian membandingkan employee_code akun
--    aktif dengan status karyawan.
-- 5. Akun tidak dihapus: username tercatat di kolom audit (created_by,
--    updated_by) dan di login_log. Nonaktifkan dengan is_active = FALSE dan
--    jangan pakai ulang username-nya untuk orang lain.
-- 6. Penguncian: setelah 5 kali gagal berturut-turut, isi locked_until = waktu
--    sekarang + 15 menit; pesan error login tidak membedakan username salah
--    dan password salah.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
