-- ============================================================================
-- BRAND TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master merek produk dengan negara asal merek dan logo untuk
--              katalog dan toko online.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel brand dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              brand: di katalog ini 1 foreign key, di tabel product. Skrip
--              ini tidak membuatnya kembali. Di database berisi data, jangan
--              jalankan ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS brand CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: brand
-- Description: Daftar merek yang dipakai produk
-- ----------------------------------------------------------------------------
CREATE TABLE brand (
    brand_id     VARCHAR(36) PRIMARY KEY,
    brand_code   VARCHAR(20) NOT NULL,
    brand_name   VARCHAR(100) NOT NULL,
    country_code VARCHAR(5),
    logo_url     VARCHAR(255),
    is_active    BOOLEAN NOT NULL DEFAULT TRUE,
    created_at   TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by   VARCHAR(70),
    updated_at   TIMESTAMP,
    updated_by   VARCHAR(70),

    CONSTRAINT uq_brand_code UNIQUE (brand_code)
);

CREATE INDEX idx_brand_name ON brand(brand_name);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   brand_code        : kode merek format BRD-XXX (tiga huruf singkatan
--                       merek), unik
--   brand_name        : nama merek seperti tercetak di kemasan; dipakai di
--                       filter toko online dan nama tampil produk
--   country_code      : negara asal merek (kode ISO dari master country, tanpa
--                       foreign key), bukan negara tempat barang dibuat
--   logo_url          : alamat gambar logo (URL penyimpanan objek atau CDN),
--                       bukan gambar biner di database
--   is_active         : FALSE untuk merek yang tidak dijual lagi; produk
--                       lamanya tetap menunjuk merek ini
--
-- Tabel referensi contoh data:
--
-- +------------+------------------+--------------+-----------+
-- | brand_code | brand_name       | country_code | is_active |
-- +------------+------------------+--------------+-----------+
-- | BRD-NSP    | Nusantara Prima  | ID           | true      |
-- | BRD-MTJ    | Mitra Jaya       | ID           | true      |
-- | BRD-KJM    | Kayu Jati Makmur | ID           | true      |
-- | BRD-SKR    | Sakura Office    | JP           | true      |
-- | BRD-TRS    | Tirta Sari       | ID           | false     |
-- +------------+------------------+--------------+-----------+
--
-- BRD-NSP, BRD-MTJ dan BRD-KJM dipakai contoh data product: kertas HVS dan
-- pulpen gel (BRD-NSP), mouse dan keyboard (BRD-MTJ), meja kerja kayu
-- (BRD-KJM, merek milik supplier SUPP-0002 CV Kayu Jati Makmur). Mitra Jaya
-- adalah merek Indonesia walaupun barangnya dirakit di luar negeri, karena itu
-- country_code-nya ID. BRD-TRS tidak dijual lagi (is_active = false) dan
-- logonya sudah dihapus dari CDN.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. product.brand_id menunjuk tabel ini dengan ON DELETE RESTRICT dan boleh
--    kosong: produk tanpa merek (kopi bubuk curah SKU-MKN-0001, bahan baku)
--    tidak perlu merek fiktif "Tanpa Merek".
-- 2. Jangan simpan gambar logo di database; simpan file di object storage dan
--    URL-nya di logo_url, dengan ukuran dan format yang seragam (misalnya PNG
--    256x256) agar halaman katalog ringan.
-- 3. brand_name tidak dibuat unik karena merek yang sama bisa didaftarkan oleh
--    pemilik berbeda di negara berbeda; cek duplikasi nama di aplikasi dan
--    beri peringatan.
-- 4. country_code sengaja kode tanpa foreign key; aplikasi memvalidasinya
--    terhadap master country.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
