-- ============================================================================
-- PROVINCE TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master provinsi per negara dengan kode wilayah Kemendagri (dua
--              digit untuk Indonesia) dan kelompok pulau; dipakai untuk alamat
--              dan laporan penjualan per wilayah.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel province dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              province: di katalog ini 1 foreign key, di tabel city. Skrip
--              ini tidak membuatnya kembali. Di database berisi data, jangan
--              jalankan ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: tabel country harus sudah ada sebelum script ini
-- dijalankan; province dibuat sebelum city karena city.province_id menunjuk ke
-- sini. Urutan insert: seed country lebih dulu, lalu province, lalu city.
-- Negara yang masih punya provinsi tidak bisa dihapus (RESTRICT); nonaktifkan
-- negara atau provinsi dengan is_active = FALSE.
--
-- Relasi:
--   country_id → country.country_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS province CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: province
-- Description: Daftar provinsi (wilayah tingkat I) per negara
-- ----------------------------------------------------------------------------
CREATE TABLE province (
    province_id   VARCHAR(36) PRIMARY KEY,
    country_id    VARCHAR(36) NOT NULL,
    province_code VARCHAR(20) NOT NULL,
    province_name VARCHAR(100) NOT NULL,
    island_group  VARCHAR(20),
    is_active     BOOLEAN NOT NULL DEFAULT TRUE,
    created_at    TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by    VARCHAR(70),
    updated_at    TIMESTAMP,
    updated_by    VARCHAR(70),

    CONSTRAINT uq_province_country_code UNIQUE (country_id, province_code),
    CONSTRAINT chk_province_island_group CHECK (island_group IN ('sumatera', 'jawa', 'kalimantan', 'sulawesi', 'bali_nusa_tenggara', 'maluku', 'papua')),

    CONSTRAINT fk_province_country FOREIGN KEY (country_id)
        REFERENCES country(country_id) ON DELETE RESTRICT
);

CREATE INDEX idx_province_name ON province(province_name);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   country_id    : negara pemilik provinsi; untuk Indonesia selalu baris
--                   country dengan country_code ID
--   province_code : kode wilayah tingkat I dua digit dari Kepmendagri tentang
--                   kode dan data wilayah administrasi pemerintahan (31 untuk
--                   DKI Jakarta, 32 untuk Jawa Barat); unik per negara, bukan
--                   unik global, karena negara lain memakai sistem kode
--                   sendiri
--   island_group  : kelompok pulau untuk laporan per wilayah, salah satu nilai
--                   di chk_province_island_group
--   is_active     : FALSE menyembunyikan provinsi dari pilihan alamat baru
--                   tanpa menghapus alamat lama yang memakainya
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   country : ID
--
-- Tabel referensi contoh data:
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +---------------+------------------+--------------------+
-- | province_code | province_name    | island_group       |
-- +---------------+------------------+--------------------+
-- |            11 | Aceh             | sumatera           |
-- |            12 | Sumatera Utara   | sumatera           |
-- |            31 | DKI Jakarta      | jawa               |
-- |            32 | Jawa Barat       | jawa               |
-- |            33 | Jawa Tengah      | jawa               |
-- |            35 | Jawa Timur       | jawa               |
-- |            51 | Bali             | bali_nusa_tenggara |
-- |            64 | Kalimantan Timur | kalimantan         |
-- +---------------+------------------+--------------------+
--
-- Baris 31, 32, 35 dan 51 adalah provinsi yang dipakai contoh data city,
-- company, branch dan customer di template lain; baris lainnya melengkapi
-- contoh kelompok pulau.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. uq_province_country_code memakai pasangan (country_id, province_code):
--    kode 31 hanya bermakna di dalam satu negara. Karena country_id menjadi
--    kolom pertama kunci unik tersebut, index unik itu juga melayani pencarian
--    provinsi per negara, sehingga tidak perlu index terpisah untuk
--    country_id.
-- 2. Kode Kemendagri disimpan sebagai teks, bukan angka: kode adalah label,
--    bukan nilai untuk dihitung, dan kode city turunannya (3171) ditulis
--    dengan awalan kode provinsi. Format teks juga menampung kode provinsi
--    hasil pemekaran 2022 di Papua tanpa perubahan struktur.
-- 3. Pemekaran wilayah tidak mengubah kode lama: tambahkan provinsi baru dan
--    pindahkan city yang terdampak ke province_id baru di aplikasi. Jangan
--    hapus provinsi lama yang masih dipakai city atau alamat (ON DELETE
--    RESTRICT dari city.province_id).
-- 4. Seed cukup 38 provinsi Indonesia dari data resmi Kemendagri; provinsi
--    negara lain hanya perlu bila aplikasi menyimpan alamat luar negeri secara
--    terstruktur.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
