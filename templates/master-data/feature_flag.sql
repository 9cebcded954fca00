-- ============================================================================
-- FEATURE FLAG TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Feature flag untuk rilis fitur bertahap: development, staging,
--              lalu production dengan persentase user, ditambah kill switch
--              operasional dan tanggal rencana pembersihan flag.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel feature_flag dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              feature_flag: di katalog ini tidak ada, tetapi tabel Anda
--              sendiri bisa saja. Di database berisi data, jangan jalankan
--              ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS feature_flag CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: feature_flag
-- Description: Satu baris per flag, dengan tahap rilis dan persentase rollout
-- ----------------------------------------------------------------------------
CREATE TABLE feature_flag (
    feature_flag_id VARCHAR(36) PRIMARY KEY,
    flag_key        VARCHAR(100) NOT NULL,
    flag_name       VARCHAR(100) NOT NULL,
    flag_type       VARCHAR(20) NOT NULL DEFAULT 'release',
    release_stage   VARCHAR(20) NOT NULL DEFAULT 'development',
    is_enabled      BOOLEAN NOT NULL DEFAULT FALSE,
    rollout_percent INTEGER NOT NULL DEFAULT 0,
    remove_after    DATE,
    created_at      TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by      VARCHAR(70),
    updated_at      TIMESTAMP,
    updated_by      VARCHAR(70),

    CONSTRAINT uq_feature_flag_key UNIQUE (flag_key),
    CONSTRAINT chk_feature_flag_type CHECK (flag_type IN ('release', 'experiment', 'ops', 'permission')),
    CONSTRAINT chk_feature_flag_release_stage CHECK (release_stage IN ('development', 'staging', 'production')),
    CONSTRAINT chk_feature_flag_rollout CHECK (rollout_percent >= 0 AND rollout_percent <= 100)
);

CREATE INDEX idx_feature_flag_release_stage ON feature_flag(release_stage);
CREATE INDEX idx_feature_flag_remove_after ON feature_flag(remove_after);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   flag_key        : kunci flag yang dibaca kode program, unik, huruf kecil
--                     dengan titik: <modul>.<fitur> (pos.qris_dynamic)
--   flag_type       : release (fitur baru yang dirilis bertahap, dibuang
--                     setelah rilis penuh), experiment (uji A/B), ops (kill
--                     switch operasional, permanen), permission (fitur
--                     berbayar atau khusus sebagian customer)
--   release_stage   : environment terjauh tempat flag boleh menyala:
--                     development → staging → production; di environment
--                     sebelum release_stage flag selalu menyala penuh
--   is_enabled      : saklar utama; FALSE mematikan flag di semua
--                     environment, apa pun release_stage-nya
--   rollout_percent : persentase user yang mendapat fitur di environment
--                     release_stage (0 sampai 100)
--   remove_after    : tanggal rencana menghapus flag dari kode; kosong untuk
--                     flag ops dan permission yang memang permanen
--
-- Tabel referensi contoh data:
--
-- +-----------------------------+------------+---------------+------------+-----------------+--------------+
-- | flag_key                    | flag_type  | release_stage | is_enabled | rollout_percent | remove_after |
-- +-----------------------------+------------+---------------+------------+-----------------+--------------+
-- | pos.qris_dynamic            | release    | production    | true       |             100 | 2026-08-31   |
-- | ecommerce.one_page_checkout | release    | production    | true       |              25 | 2026-09-30   |
-- | finance.coretax_einvoice    | release    | staging       | true       |             100 | 2026-12-31   |
-- | sales.price_suggestion      | experiment | staging       | true       |              50 | 2026-07-31   |
-- | inventory.batch_tracking    | release    | development   | true       |             100 | (kosong)     |
-- | ops.maintenance_mode        | ops        | production    | false      |             100 | (kosong)     |
-- | ops.marketplace_sync        | ops        | production    | true       |             100 | (kosong)     |
-- +-----------------------------+------------+---------------+------------+-----------------+--------------+
--
-- Cara membaca baris:
--   ecommerce.one_page_checkout : menyala penuh di development dan staging,
--                                 di production hanya untuk 25% user
--   finance.coretax_einvoice    : menyala di development dan staging,
--                                 belum menyala di production
--   ops.maintenance_mode        : kill switch yang sedang mati; menyalakan
--                                 is_enabled menutup aplikasi untuk user
--                                 selain admin tanpa deploy
--   ops.marketplace_sync        : kill switch yang menyala; dimatikan bila
--                                 API marketplace bermasalah
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Urutan evaluasi flag di aplikasi: is_enabled = FALSE → mati; lalu
--    environment server dibandingkan dengan release_stage; di environment
--    release_stage, user masuk rollout bila hash(flag_key + user_id) mod 100
--    < rollout_percent.
-- 2. Hash dari user_id (bukan angka acak per request) membuat user yang
--    sama selalu mendapat hasil yang sama, dan menaikkan rollout 25 → 50
--    tidak mengeluarkan user yang sudah mendapat fitur.
-- 3. Flag release dan experiment adalah utang teknis: laporan mingguan dari
--    idx_feature_flag_remove_after menampilkan flag yang sudah melewati
--    remove_after agar kodenya dibersihkan.
-- 4. Cache flag di aplikasi beberapa detik sampai satu menit; kill switch ops
--    harus terbaca dalam hitungan detik, jadi jangan cache terlalu lama.
-- 5. Flag tidak menggantikan hak akses: fitur yang menyala tetap diperiksa
--    role user, dan data sensitif tidak boleh hanya disembunyikan lewat flag.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
