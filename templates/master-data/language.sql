-- ============================================================================
-- LANGUAGE TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master bahasa dengan kode ISO 639-1, locale default dan format
--              tanggal, untuk lokalisasi tampilan, email dan dokumen cetak.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel language dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              language: di katalog ini tidak ada, tetapi tabel Anda sendiri
--              bisa saja. Di database berisi data, jangan jalankan ulang skrip
--              ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS language CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: language
-- Description: Bahasa yang didukung aplikasi beserta locale default-nya
-- ----------------------------------------------------------------------------
CREATE TABLE language (
    language_id   VARCHAR(36) PRIMARY KEY,
    language_code VARCHAR(10) NOT NULL,
    language_name VARCHAR(100) NOT NULL,
    locale_code   VARCHAR(10) NOT NULL,
    date_format   VARCHAR(20) NOT NULL DEFAULT 'DD/MM/YYYY',
    is_default    BOOLEAN NOT NULL DEFAULT FALSE,
    is_active     BOOLEAN NOT NULL DEFAULT TRUE,
    created_at    TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by    VARCHAR(70),
    updated_at    TIMESTAMP,
    updated_by    VARCHAR(70),

    CONSTRAINT uq_language_code UNIQUE (language_code)
);

CREATE INDEX idx_language_locale ON language(locale_code);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   language_code : kode bahasa ISO 639-1, dua huruf kecil (id, en, ms), unik
--   locale_code   : locale default bahasa ini menurut BCP 47 (bahasa-NEGARA,
--                   id-ID, en-US)
--   date_format   : pola tanggal untuk tampilan dan cetakan (DD/MM/YYYY);
--                   penyimpanan di database tetap tipe DATE, bukan teks
--   is_default    : bahasa yang dipakai bila user atau customer belum memilih
--                   bahasa; hanya satu baris yang boleh TRUE
--   is_active     : FALSE menyembunyikan bahasa dari pilihan; terjemahan
--                   yang sudah ada tetap tersimpan
--
-- Tabel referensi contoh data:
--
-- +---------------+------------------+-------------+-------------+------------+-----------+
-- | language_code | language_name    | locale_code | date_format | is_default | is_active |
-- +---------------+------------------+-------------+-------------+------------+-----------+
-- | id            | Bahasa Indonesia | id-ID       | DD/MM/YYYY  | true       | true      |
-- | en            | English          | en-US       | MM/DD/YYYY  | false      | true      |
-- | ms            | Bahasa Melayu    | ms-MY       | DD/MM/YYYY  | false      | true      |
-- | zh            | Chinese          | zh-CN       | YYYY-MM-DD  | false      | true      |
-- | ja            | Japanese         | ja-JP       | YYYY/MM/DD  | false      | false     |
-- +---------------+------------------+-------------+-------------+------------+-----------+
--
-- Baris ja sengaja nonaktif: terjemahan bahasa Jepang sedang disiapkan dan
-- belum boleh dipilih user. Efek locale_code pada tampilan (dihitung oleh
-- formatter aplikasi, bukan disimpan di tabel ini):
--
-- +-------------+--------------------+-----------------+
-- | locale_code | tanggal 2026-05-20 | angka 1250000.5 |
-- +-------------+--------------------+-----------------+
-- | id-ID       | 20/05/2026         | 1.250.000,50    |
-- | en-US       | 05/20/2026         | 1,250,000.50    |
-- | ms-MY       | 20/05/2026         | 1,250,000.50    |
-- +-------------+--------------------+-----------------+
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Aturan "hanya satu is_default = TRUE" tidak bisa ditulis sebagai CHECK
--    satu kolom; jaga di aplikasi: saat satu bahasa dijadikan default, ubah
--    yang lain menjadi FALSE dalam transaksi database yang sama.
-- 2. language_code disimpan huruf kecil dan tidak diubah setelah dipakai:
--    email_template dan tabel terjemahan mencarinya dengan kode ini.
-- 3. Bahasa dan negara dipisah: en dengan locale en-US atau en-GB tetap
--    satu bahasa. Simpan pilihan locale per user bila user perlu format
--    yang berbeda dari locale default bahasanya.
-- 4. Urutan pencarian bahasa teks: bahasa pilihan user → bahasa customer
--    (untuk email ke customer) → baris is_default. Teks yang belum
--    diterjemahkan jatuh ke bahasa default, bukan tampil kosong.
-- 5. Nilai uang selalu disimpan sebagai NUMERIC tanpa pemisah ribuan;
--    locale hanya mengatur tampilan. Jangan menyimpan angka hasil format
--    (1.250.000,50) ke database atau file ekspor untuk sistem lain.
-- 6. Sebelum user login, locale dari header Accept-Language browser (id-ID,
--    en-GB) dicocokkan ke locale_code lewat idx_language_locale; bila tidak
--    ada yang sama, dua huruf pertamanya dicocokkan ke language_code.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
