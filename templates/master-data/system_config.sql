-- ============================================================================
-- SYSTEM CONFIG TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Konfigurasi teknis sistem per environment server (development,
--              staging, production): URL, SMTP, batas sesi, dengan penanda
--              untuk nilai rahasia yang hanya disimpan sebagai rujukan.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel system_config dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              system_config: di katalog ini tidak ada, tetapi tabel Anda
--              sendiri bisa saja. Di database berisi data, jangan jalankan
--              ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS system_config CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: system_config
-- Description: Satu baris per kunci konfigurasi per environment
-- ----------------------------------------------------------------------------
CREATE TABLE system_config (
    system_config_id VARCHAR(36) PRIMARY KEY,
    environment      VARCHAR(20) NOT NULL,
    config_key       VARCHAR(100) NOT NULL,
    config_value     TEXT,
    value_type       VARCHAR(20) NOT NULL DEFAULT 'string',
    is_secret        BOOLEAN NOT NULL DEFAULT FALSE,
    description      VARCHAR(255),
    is_active        BOOLEAN NOT NULL DEFAULT TRUE,
    created_at       TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by       VARCHAR(70),
    updated_at       TIMESTAMP,
    updated_by       VARCHAR(70),

    CONSTRAINT uq_system_config_env_key UNIQUE (environment, config_key),
    CONSTRAINT chk_system_config_environment CHECK (environment IN ('development', 'staging', 'production')),
    CONSTRAINT chk_system_config_value_type CHECK (value_type IN ('string', 'integer', 'decimal', 'boolean', 'json'))
);

CREATE INDEX idx_system_config_key ON system_config(config_key);
CREATE INDEX idx_system_config_updated_at ON system_config(updated_at);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   environment  : environment server yang memakai baris ini: development,
--                  staging atau production
--   config_key   : kunci konfigurasi, huruf kecil dengan titik
--                  (smtp.host); unik bersama environment, sehingga kunci
--                  yang sama boleh bernilai berbeda di tiap environment
--   config_value : nilai konfigurasi sebagai teks; untuk baris is_secret
--                  berisi RUJUKAN ke rahasia (env:NAMA_VARIABEL atau path
--                  di secret manager), tidak pernah rahasianya sendiri
--   value_type   : cara aplikasi membaca nilai (string, integer, decimal,
--                  boolean, json)
--   is_secret    : TRUE untuk password, API key dan token; nilainya
--                  disamarkan di layar dan log, dan rahasianya dibaca dari
--                  tempat yang dirujuk config_value
--   is_active    : FALSE berarti baris diabaikan dan aplikasi memakai nilai
--                  bawaan dari kode atau berhenti dengan pesan yang jelas
--
-- Tabel referensi contoh data:
--
-- +-------------+-------------------------+----------------------------------------+------------+-----------+
-- | environment | config_key              | config_value                           | value_type | is_secret |
-- +-------------+-------------------------+----------------------------------------+------------+-----------+
-- | development | app.base_url            | http://localhost:8080                  | string     | false     |
-- | development | app.debug               | true                                   | boolean    | false     |
-- | staging     | app.base_url            | https://staging-erp.sinarniaga.example | string     | false     |
-- | production  | app.base_url            | https://erp.sinarniaga.example         | string     | false     |
-- | production  | app.debug               | false                                  | boolean    | false     |
-- | production  | smtp.host               | smtp.sinarniaga.example                | string     | false     |
-- | production  | smtp.port               | 587                                    | integer    | false     |
-- | production  | smtp.password           | env:SMTP_PASSWORD                      | string     | true      |
-- | production  | session.timeout_minutes | 30                                     | integer    | false     |
-- +-------------+-------------------------+----------------------------------------+------------+-----------+
--
-- app.base_url muncul tiga kali dengan nilai berbeda: kuncinya adalah pasangan
-- (environment, config_key). Nama host contoh memakai domain .example yang
-- dicadangkan (RFC 2606); ganti dengan domain perusahaan sendiri. Baris
-- smtp.password hanya menyimpan nama environment variable SMTP_PASSWORD;
-- password SMTP sendiri diisi di server production oleh tim operasional dan
-- tidak pernah masuk database, backup database maupun repository.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. JANGAN menyimpan password, API key, private key atau token dalam teks
--    biasa di config_value. Siapa pun yang bisa membaca tabel atau backup
--    akan mendapatkannya. Simpan rujukan (env:..., atau path secret manager)
--    dan biarkan aplikasi mengambil rahasianya saat start.
-- 2. Layar dan API yang menampilkan konfigurasi menyamarkan config_value
--    untuk baris is_secret = TRUE, dan log perubahan (audit_log) tidak
--    mencatat nilainya.
-- 3. Setiap server hanya membaca baris dengan environment miliknya (diambil
--    dari variabel lingkungan server, bukan dari database), sehingga server
--    staging tidak pernah memakai SMTP production.
-- 4. Hak ubah tabel ini dibatasi untuk admin sistem; admin aplikasi bisnis
--    cukup memakai app_setting.
-- 5. idx_system_config_updated_at dipakai service yang memuat ulang
--    konfigurasi secara berkala: cukup ambil baris dengan updated_at setelah
--    pemuatan terakhir.
-- 6. Nilai yang dibutuhkan sebelum aplikasi bisa membuka database (alamat
--    database, user database) tidak bisa disimpan di tabel ini; letakkan di
--    environment variable server.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
