-- ============================================================================
-- STATUS MASTER TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master status dokumen per modul untuk workflow: label, urutan,
--              warna badge, kelompok status untuk dashboard lintas modul dan
--              penanda status awal serta status yang masih boleh diedit.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel status_master dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              status_master: di katalog ini tidak ada, tetapi tabel Anda
--              sendiri bisa saja. Di database berisi data, jangan jalankan
--              ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS status_master CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: status_master
-- Description: Daftar status yang sah untuk setiap jenis dokumen
-- ----------------------------------------------------------------------------
CREATE TABLE status_master (
    status_master_id VARCHAR(36) PRIMARY KEY,
    module_code      VARCHAR(20) NOT NULL,
    status_code      VARCHAR(20) NOT NULL,
    status_name      VARCHAR(50) NOT NULL,
    status_group     VARCHAR(20) NOT NULL DEFAULT 'draft',
    sequence_no      INTEGER NOT NULL DEFAULT 1,
    color_hex        VARCHAR(7),
    is_initial       BOOLEAN NOT NULL DEFAULT FALSE,
    is_editable      BOOLEAN NOT NULL DEFAULT FALSE,
    is_active        BOOLEAN NOT NULL DEFAULT TRUE,
    created_at       TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by       VARCHAR(70),
    updated_at       TIMESTAMP,
    updated_by       VARCHAR(70),

    CONSTRAINT uq_status_master_module_status UNIQUE (module_code, status_code),
    CONSTRAINT chk_status_master_group CHECK (status_group IN ('draft', 'in_progress', 'completed', 'closed')),
    CONSTRAINT chk_status_master_sequence CHECK (sequence_no > 0)
);

CREATE INDEX idx_status_master_status ON status_master(status_code);
CREATE INDEX idx_status_master_group ON status_master(status_group);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   module_code  : jenis dokumen pemilik status, ditulis dengan nama tabel
--                  header-nya (quotation, sales_order, journal_entry)
--   status_code  : nilai yang disimpan di kolom status dokumen; unik per
--                  module_code, sama persis dengan nilai CHECK di tabel
--                  dokumen (draft, sent, accepted, ...)
--   status_name  : label yang tampil di layar dan cetakan (Terkirim)
--   status_group : kelompok status lintas modul: draft (belum diajukan),
--                  in_progress (sedang berjalan), completed (selesai dengan
--                  hasil), closed (berakhir tanpa hasil: ditolak,
--                  kedaluwarsa, dibatalkan, dibalik)
--   color_hex    : warna badge status di UI (#1E88E5)
--   is_initial   : status yang diberikan saat dokumen pertama kali dibuat;
--                  tepat satu per module_code
--   is_editable  : dokumen dengan status ini masih boleh diubah isinya
--
-- Tabel referensi contoh data:
--
-- +---------------+-------------+-------------+--------------+-------------+-----------+------------+-------------+
-- | module_code   | status_code | status_name | status_group | sequence_no | color_hex | is_initial | is_editable |
-- +---------------+-------------+-------------+--------------+-------------+-----------+------------+-------------+
-- | quotation     | draft       | Draft       | draft        |           1 | #9E9E9E   | true       | true        |
-- | quotation     | sent        | Terkirim    | in_progress  |           2 | #1E88E5   | false      | false       |
-- | quotation     | accepted    | Diterima    | completed    |           3 | #43A047   | false      | false       |
-- | quotation     | rejected    | Ditolak     | closed       |           4 | #E53935   | false      | false       |
-- | quotation     | expired     | Kedaluwarsa | closed       |           5 | #FB8C00   | false      | false       |
-- | journal_entry | draft       | Draft       | draft        |           1 | #9E9E9E   | true       | true        |
-- | journal_entry | posted      | Diposting   | completed    |           2 | #43A047   | false      | false       |
-- | journal_entry | reversed    | Dibalik     | closed       |           3 | #8E24AA   | false      | false       |
-- +---------------+-------------+-------------+--------------+-------------+-----------+------------+-------------+
--
-- Status draft muncul di dua modul: hal ini sah karena kuncinya adalah
-- pasangan (module_code, status_code). Dashboard "dokumen yang masih
-- berjalan" cukup menghitung status_group = 'in_progress' di semua modul.
--
-- Perpindahan status yang diizinkan sebaiknya disimpan di tabel terpisah
-- (misalnya status_transition), bukan di tabel ini; contohnya:
--
-- +---------------+-------------+-----------+------------------------------------+
-- | module_code   | from_status | to_status | dijalankan oleh                    |
-- +---------------+-------------+-----------+------------------------------------+
-- | quotation     | draft       | sent      | sales (tombol Kirim)               |
-- | quotation     | sent        | accepted  | sales, setelah konfirmasi customer |
-- | quotation     | sent        | rejected  | sales                              |
-- | quotation     | sent        | expired   | job harian (valid_until lewat)     |
-- | journal_entry | draft       | posted    | finance                            |
-- | journal_entry | posted      | reversed  | finance (membuat jurnal balik)     |
-- +---------------+-------------+-----------+------------------------------------+
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Tabel ini melengkapi, bukan menggantikan, CHECK (status IN (...)) di
--    tabel dokumen: CHECK menjaga nilai di database, status_master memberi
--    label, warna, urutan dan kelompok untuk aplikasi. Menambah status baru
--    berarti mengubah keduanya dalam satu migrasi.
-- 2. status_code dan module_code tidak boleh diubah setelah dipakai: nilai
--    itu tersimpan apa adanya di kolom status setiap dokumen. Ganti hanya
--    status_name atau color_hex.
-- 3. Aturan "tepat satu is_initial = TRUE per module_code" tidak bisa
--    ditulis sebagai CHECK satu kolom; jaga di aplikasi atau di script seed.
-- 4. is_editable dipakai lapisan aplikasi untuk mengunci form; aturan yang
--    sama tetap diperiksa di service saat menyimpan, jangan hanya di UI.
-- 5. Status yang tidak dipakai lagi cukup dinonaktifkan (is_active = FALSE)
--    agar dokumen lama dengan status itu tetap tampil dengan labelnya.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
