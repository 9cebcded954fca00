-- ============================================================================
-- DUMMY TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Tabel dummy yang memuat satu kolom untuk setiap tipe data yang
--              dipakai katalog; cocok untuk uji koneksi, mapping ORM dan
--              migrasi sebelum tabel sungguhan dibuat.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel dummy dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              dummy: di katalog ini tidak ada, tetapi tabel Anda sendiri bisa
--              saja. Di database berisi data, jangan jalankan ulang skrip ini;
--              ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS dummy CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: dummy
-- Description: Satu kolom per tipe data, tanpa relasi dan tanpa index
-- ----------------------------------------------------------------------------
CREATE TABLE dummy (
    dummy_id      VARCHAR(36) PRIMARY KEY,
    dummy_code    VARCHAR(20) NOT NULL,
    dummy_name    VARCHAR(100) NOT NULL,
    description   TEXT,
    quantity      INTEGER NOT NULL DEFAULT 0,
    big_counter   BIGINT,
    amount        NUMERIC(15,2) NOT NULL DEFAULT 0,
    ratio         DECIMAL(5,2),
    is_active     BOOLEAN NOT NULL DEFAULT TRUE,
    event_date    DATE,
    event_time    TIME,
    external_uuid UUID,
    payload       JSONB,
    created_at    TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by    VARCHAR(70),
    updated_at    TIMESTAMP,
    updated_by    VARCHAR(70),

    CONSTRAINT uq_dummy_code UNIQUE (dummy_code)
);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================
