-- ============================================================================
-- COUNTRY TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master negara dengan kode ISO 3166-1 (alpha-2 dan alpha-3), kode
--              telepon internasional, mata uang default dan benua.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel country dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              country: di katalog ini 1 foreign key, di tabel province. Skrip
--              ini tidak membuatnya kembali. Di database berisi data, jangan
--              jalankan ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS country CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: country
-- Description: Daftar negara untuk alamat, supplier luar negeri dan lokalisasi
-- ----------------------------------------------------------------------------
CREATE TABLE country (
    country_id    VARCHAR(36) PRIMARY KEY,
    country_code  VARCHAR(5) NOT NULL,
    iso3_code     VARCHAR(5) NOT NULL,
    country_name  VARCHAR(100) NOT NULL,
    phone_code    VARCHAR(10),
    currency_code VARCHAR(10),
    continent     VARCHAR(20) NOT NULL,
    is_active     BOOLEAN NOT NULL DEFAULT TRUE,
    created_at    TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by    VARCHAR(70),
    updated_at    TIMESTAMP,
    updated_by    VARCHAR(70),

    CONSTRAINT uq_country_code UNIQUE (country_code),
    CONSTRAINT uq_country_iso3_code UNIQUE (iso3_code),
    CONSTRAINT chk_country_continent CHECK (continent IN ('asia', 'europe', 'africa', 'north_america', 'south_america', 'oceania', 'antarctica'))
);

CREATE INDEX idx_country_name ON country(country_name);
CREATE INDEX idx_country_continent ON country(continent);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   country_code  : kode ISO 3166-1 alpha-2 (ID, SG, US), unik; dipakai sebagai
--                   kode negara di seluruh aplikasi dan di alamat mitra
--   iso3_code     : kode ISO 3166-1 alpha-3 (IDN, SGP, USA), unik; dipakai di
--                   dokumen ekspor-impor, PEB/PIB dan laporan bea cukai
--   country_name  : nama negara dalam Bahasa Indonesia (Belanda, bukan
--                   Netherlands); terjemahan lain disimpan di luar tabel ini
--   phone_code    : kode telepon internasional dengan tanda + (+62); nomor
--                   telepon mitra disimpan tanpa kode ini
--   currency_code : kode mata uang ISO 4217 yang lazim di negara itu (IDR,
--                   SGD)
--   continent     : benua, salah satu nilai di chk_country_continent; berguna
--                   untuk laporan penjualan per wilayah
--   is_active     : FALSE menyembunyikan negara dari pilihan (dropdown) tanpa
--                   menghapus data lama yang sudah memakainya
--
-- Tabel referensi contoh data:
--
-- +--------------+-----------+-----------------+------------+---------------+---------------+-----------+
-- | country_code | iso3_code | country_name    | phone_code | currency_code | continent     | is_active |
-- +--------------+-----------+-----------------+------------+---------------+---------------+-----------+
-- | ID           | IDN       | Indonesia       | +62        | IDR           | asia          | true      |
-- | SG           | SGP       | Singapura       | +65        | SGD           | asia          | true      |
-- | MY           | MYS       | Malaysia        | +60        | MYR           | asia          | true      |
-- | TH           | THA       | Thailand        | +66        | THB           | asia          | true      |
-- | VN           | VNM       | Vietnam         | +84        | VND           | asia          | true      |
-- | PH           | PHL       | Filipina        | +63        | PHP           | asia          | true      |
-- | JP           | JPN       | Jepang          | +81        | JPY           | asia          | true      |
-- | KR           | KOR       | Korea Selatan   | +82        | KRW           | asia          | true      |
-- | CN           | CHN       | Tiongkok        | +86        | CNY           | asia          | true      |
-- | IN           | IND       | India           | +91        | INR           | asia          | true      |
-- | SA           | SAU       | Arab Saudi      | +966       | SAR           | asia          | true      |
-- | AU           | AUS       | Australia       | +61        | AUD           | oceania       | true      |
-- | US           | USA       | Amerika Serikat | +1         | USD           | north_america | true      |
-- | DE           | DEU       | Jerman          | +49        | EUR           | europe        | true      |
-- | NL           | NLD       | Belanda         | +31        | EUR           | europe        | false     |
-- +--------------+-----------+-----------------+------------+---------------+---------------+-----------+
--
-- Baris NL sengaja is_active = false: contoh negara yang tidak lagi dipakai
-- untuk transaksi baru tetapi masih muncul di data supplier lama.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Seed cukup negara yang benar-benar dipakai (negara mitra, asal impor);
--    daftar lengkap ISO 3166-1 berisi 249 negara dan bisa diimpor dari CSV
--    resmi ISO tanpa mengubah struktur tabel.
-- 2. Jangan hapus negara yang sudah dipakai province atau alamat mitra:
--    province.country_id memakai ON DELETE RESTRICT. Set is_active = FALSE.
-- 3. country_code dan iso3_code disimpan huruf besar; validasi panjang (2 dan
--    3 huruf) dan pengubahan ke huruf besar dilakukan di aplikasi.
-- 4. currency_code sengaja berupa kode, bukan foreign key, agar master negara
--    bisa di-seed sebelum master currency dan tidak saling mengunci.
-- 5. Kode telepon bisa sama untuk beberapa negara (+1 untuk Amerika Serikat
--    dan Kanada), karena itu phone_code tidak dibuat unik.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
