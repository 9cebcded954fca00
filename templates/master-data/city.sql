-- ============================================================================
-- CITY TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master kota dan kabupaten (wilayah tingkat II) per provinsi
--              dengan kode wilayah Kemendagri empat digit dan zona waktu
--              (WIB, WITA, WIT).
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel city dan diam-diam menghapus
--              foreign key (dan view) tabel lain yang merujuk ke city: di
--              katalog ini tidak ada, tetapi tabel Anda sendiri bisa saja. Di
--              database berisi data, jangan jalankan ulang skrip ini; ubah
--              tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: country dan province harus sudah ada sebelum script ini
-- dijalankan. Urutan insert: country, lalu province, lalu city. Provinsi yang
-- masih punya kota atau kabupaten tidak bisa dihapus (RESTRICT). Tabel lain
-- (company, branch, customer, supplier) menyimpan kota sebagai city_code tanpa
-- foreign key, sehingga master alamat bisa di-seed terpisah dari master mitra.
--
-- Relasi:
--   province_id → province.province_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS city CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: city
-- Description: Daftar kota dan kabupaten per provinsi
-- ----------------------------------------------------------------------------
CREATE TABLE city (
    city_id     VARCHAR(36) PRIMARY KEY,
    province_id VARCHAR(36) NOT NULL,
    city_code   VARCHAR(20) NOT NULL,
    city_name   VARCHAR(100) NOT NULL,
    city_type   VARCHAR(20) NOT NULL DEFAULT 'kota',
    timezone    VARCHAR(10) NOT NULL DEFAULT 'wib',
    is_active   BOOLEAN NOT NULL DEFAULT TRUE,
    created_at  TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by  VARCHAR(70),
    updated_at  TIMESTAMP,
    updated_by  VARCHAR(70),

    CONSTRAINT uq_city_code UNIQUE (city_code),
    CONSTRAINT uq_city_province_type_name UNIQUE (province_id, city_type, city_name),
    CONSTRAINT chk_city_type CHECK (city_type IN ('kota', 'kabupaten')),
    CONSTRAINT chk_city_timezone CHECK (timezone IN ('wib', 'wita', 'wit')),

    CONSTRAINT fk_city_province FOREIGN KEY (province_id)
        REFERENCES province(province_id) ON DELETE RESTRICT
);

CREATE INDEX idx_city_name ON city(city_name);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   city_code       : kode wilayah tingkat II dari Kemendagri, empat digit:
--                     dua digit kode provinsi diikuti dua digit urut; digit
--                     ketiga 7 menandai kota (3171, 3273), selain itu
--                     kabupaten (3204); unik secara nasional
--   city_name       : nama tanpa awalan "Kota" atau "Kabupaten"; awalan itu
--                     disusun aplikasi dari city_type saat ditampilkan
--   city_type       : kota atau kabupaten; nama yang sama boleh muncul dua
--                     kali dalam satu provinsi bila jenisnya berbeda (Kota
--                     Bandung dan Kabupaten Bandung)
--   timezone        : zona waktu daerah: wib (UTC+7), wita (UTC+8) atau wit
--                     (UTC+9)
--   is_active       : FALSE menyembunyikan kota dari pilihan alamat baru
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   province : 31, 32, 33, 35, 51, semuanya milik country ID
--
-- Tabel referensi contoh data:
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +----------+-----------+-----------------+-----------+----------+
-- | province | city_code | city_name       | city_type | timezone |
-- +----------+-----------+-----------------+-----------+----------+
-- |       31 |      3171 | Jakarta Pusat   | kota      | wib      |
-- |       31 |      3174 | Jakarta Selatan | kota      | wib      |
-- |       32 |      3273 | Bandung         | kota      | wib      |
-- |       32 |      3204 | Bandung         | kabupaten | wib      |
-- |       33 |      3374 | Semarang        | kota      | wib      |
-- |       35 |      3578 | Surabaya        | kota      | wib      |
-- |       51 |      5171 | Denpasar        | kota      | wita     |
-- +----------+-----------+-----------------+-----------+----------+
--
-- Baris 3273 dan 3204 menunjukkan mengapa kunci unik memakai (province_id,
-- city_type, city_name): nama Bandung dipakai oleh kota dan kabupaten di
-- provinsi yang sama. Kode 3171, 3273, 3578 dan 5171 dipakai contoh data
-- company, branch, customer dan supplier.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. city_code unik secara nasional, sehingga cukup satu kolom untuk menyimpan
--    kota di alamat (city_code di company, branch, customer, supplier).
--    Provinsi sebuah alamat diturunkan dari kota, jangan disimpan dua kali.
-- 2. uq_city_province_type_name diawali province_id, sehingga index unik itu
--    juga melayani daftar kota per provinsi (dropdown alamat bertingkat);
--    tidak perlu index terpisah untuk province_id.
-- 3. Pemekaran kabupaten menambah baris baru dengan kode baru; kode lama tetap
--    ada (is_active = FALSE bila tidak dipakai lagi) karena alamat dan dokumen
--    lama masih menyimpannya. Jangan hapus: ON DELETE RESTRICT melindungi
--    province, dan city_code di tabel lain tidak dijaga foreign key.
-- 4. Zona waktu dipakai untuk tampilan dan aturan bisnis lokal. Waktu
--    transaksi (kolom TIMESTAMP) tetap disimpan dalam WIB, zona kantor pusat,
--    agar laporan lintas cabang konsisten; cara menyimpan dan menampilkannya
--    untuk cabang WITA dan WIT ada di catatan master branch.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
