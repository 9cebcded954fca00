-- ============================================================================
-- APP SETTING TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Pengaturan bisnis aplikasi berbentuk key-value per modul, yang
--              diubah admin lewat layar pengaturan tanpa deploy ulang.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel app_setting dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              app_setting: di katalog ini tidak ada, tetapi tabel Anda
--              sendiri bisa saja. Di database berisi data, jangan jalankan
--              ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS app_setting CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: app_setting
-- Description: Satu baris per pengaturan, kunci unik berawalan nama modul
-- ----------------------------------------------------------------------------
CREATE TABLE app_setting (
    app_setting_id VARCHAR(36) PRIMARY KEY,
    setting_key    VARCHAR(100) NOT NULL,
    module_code    VARCHAR(20) NOT NULL,
    setting_value  TEXT,
    value_type     VARCHAR(20) NOT NULL DEFAULT 'string',
    default_value  VARCHAR(500),
    description    VARCHAR(255),
    is_editable    BOOLEAN NOT NULL DEFAULT TRUE,
    is_active      BOOLEAN NOT NULL DEFAULT TRUE,
    created_at     TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by     VARCHAR(70),
    updated_at     TIMESTAMP,
    updated_by     VARCHAR(70),

    CONSTRAINT uq_app_setting_key UNIQUE (setting_key),
    CONSTRAINT chk_app_setting_value_type CHECK (value_type IN ('string', 'integer', 'decimal', 'boolean', 'json'))
);

CREATE INDEX idx_app_setting_module ON app_setting(module_code);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   setting_key   : kunci pengaturan, unik, huruf kecil dengan titik:
--                   <modul>.<nama> (sales.quotation_valid_days)
--   module_code   : modul pemilik pengaturan (general, sales, inventory,
--                   finance, hr, pos, ...), untuk mengelompokkan layar
--                   pengaturan
--   setting_value : nilai yang berlaku, selalu disimpan sebagai teks;
--                   kosong berarti aplikasi memakai default_value
--   value_type    : cara aplikasi membaca nilai: string, integer, decimal,
--                   boolean (true/false) atau json
--   default_value : nilai bawaan untuk tombol "kembalikan ke default"
--   is_editable   : FALSE berarti nilai hanya boleh diubah lewat migrasi,
--                   tidak lewat layar (misalnya metode HPP setelah ada
--                   transaksi)
--   is_active     : FALSE berarti pengaturan diabaikan dan aplikasi memakai
--                   default_value
--
-- Tabel referensi contoh data:
--
-- +--------------------------------+-------------+----------------------------------+------------+----------------+-------------+
-- | setting_key                    | module_code | setting_value                    | value_type | default_value  | is_editable |
-- +--------------------------------+-------------+----------------------------------+------------+----------------+-------------+
-- | general.default_currency       | general     | IDR                              | string     | IDR            | false       |
-- | general.default_language       | general     | id                               | string     | id             | true        |
-- | sales.quotation_valid_days     | sales       | 30                               | integer    | 30             | true        |
-- | sales.default_tax_code         | sales       | PPN12                            | string     | PPN12          | true        |
-- | sales.block_over_credit_limit  | sales       | true                             | boolean    | true           | true        |
-- | inventory.allow_negative_stock | inventory   | false                            | boolean    | false          | true        |
-- | inventory.costing_method       | inventory   | moving_average                   | string     | moving_average | false       |
-- | pos.receipt_footer             | pos         | Terima kasih atas kunjungan Anda | string     | (kosong)       | true        |
-- | hr.working_days_per_week       | hr          | 5                                | integer    | 5              | true        |
-- +--------------------------------+-------------+----------------------------------+------------+----------------+-------------+
--
-- Contoh pemakaian: quotation baru bertanggal 2026-05-04 mendapat
-- valid_until 2026-06-03 (30 hari dari sales.quotation_valid_days);
-- sales order yang membuat piutang CUST-0004 melewati limit 10000000.00
-- ditolak karena sales.block_over_credit_limit = true; stok tidak boleh
-- minus karena inventory.allow_negative_stock = false.
-- Semua baris berstatus is_active = true.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Tabel ini untuk pengaturan BISNIS yang boleh dilihat admin aplikasi.
--    Konfigurasi teknis per server (URL, host SMTP, kredensial) masuk ke
--    system_config, dan rahasia seperti password tidak disimpan di sini.
-- 2. setting_value disimpan sebagai teks: aplikasi wajib memvalidasi nilai
--    sesuai value_type sebelum menyimpan (30 untuk integer, bukan "tiga
--    puluh") dan mengubahnya ke tipe yang benar saat membaca.
-- 3. Seed semua kunci yang dibaca kode program saat instalasi; kunci yang
--    tidak ada di tabel adalah bug, bukan alasan memakai nilai tersembunyi
--    di dalam kode.
-- 4. Cache pengaturan di aplikasi (jumlah barisnya kecil) dan muat ulang
--    setelah admin menyimpan perubahan; jangan membaca tabel ini di setiap
--    baris transaksi.
-- 5. Perubahan pengaturan dicatat di audit_log (nilai lama dan baru), karena
--    satu pengaturan seperti allow_negative_stock mengubah perilaku seluruh
--    gudang.
-- 6. Pengaturan per cabang atau per user tidak cocok di tabel ini; buat
--    tabel override terpisah dengan kunci (setting_key, branch_id) yang
--    dibaca lebih dulu sebelum nilai global di sini.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
