-- ============================================================================
-- SIMPLE TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Kerangka minimal tabel lookup (kode + nama) yang siap disalin;
--              ganti kata simple dengan nama tabel baru di semua tempat.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel simple dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              simple: di katalog ini tidak ada, tetapi tabel Anda sendiri
--              bisa saja. Di database berisi data, jangan jalankan ulang skrip
--              ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS simple CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: simple
-- Description: Tabel lookup sederhana berisi kode unik dan nama
-- ----------------------------------------------------------------------------
CREATE TABLE simple (
    simple_id   VARCHAR(36) PRIMARY KEY,
    simple_code VARCHAR(20) NOT NULL,
    simple_name VARCHAR(100) NOT NULL,
    description VARCHAR(255),
    is_active   BOOLEAN NOT NULL DEFAULT TRUE,
    created_at  TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by  VARCHAR(70),
    updated_at  TIMESTAMP,
    updated_by  VARCHAR(70),

    CONSTRAINT uq_simple_code UNIQUE (simple_code)
);

CREATE INDEX idx_simple_name ON simple(simple_name);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================
