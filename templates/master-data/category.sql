-- ============================================================================
-- CATEGORY TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Kategori produk berjenjang dengan kode induk, level dan jenis
--              persediaan (barang dagangan, barang jadi, bahan baku, jasa)
--              untuk katalog, laporan dan aturan promo.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel category dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              category: di katalog ini 2 foreign key, di tabel product,
--              promo_campaign_item. Skrip ini tidak membuatnya kembali. Di
--              database berisi data, jangan jalankan ulang skrip ini; ubah
--              tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS category CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: category
-- Description: Pohon kategori produk untuk pengelompokan dan laporan
-- ----------------------------------------------------------------------------
CREATE TABLE category (
    category_id          VARCHAR(36) PRIMARY KEY,
    category_code        VARCHAR(20) NOT NULL,
    category_name        VARCHAR(100) NOT NULL,
    parent_category_code VARCHAR(20),
    category_level       INTEGER NOT NULL DEFAULT 1,
    category_type        VARCHAR(20) NOT NULL DEFAULT 'merchandise',
    description          VARCHAR(255),
    sort_order           INTEGER NOT NULL DEFAULT 0,
    is_active            BOOLEAN NOT NULL DEFAULT TRUE,
    created_at           TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by           VARCHAR(70),
    updated_at           TIMESTAMP,
    updated_by           VARCHAR(70),

    CONSTRAINT uq_category_code UNIQUE (category_code),
    CONSTRAINT chk_category_level CHECK (category_level >= 1 AND category_level <= 5),
    CONSTRAINT chk_category_type CHECK (category_type IN ('merchandise', 'finished_goods', 'raw_material', 'service'))
);

CREATE INDEX idx_category_name ON category(category_name);
CREATE INDEX idx_category_parent ON category(parent_category_code);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   category_code        : kode kategori format CAT-XXX (sub-kategori
--                          CAT-XXX-YYY), unik
--   parent_category_code : kode kategori induk; kosong untuk kategori level 1
--   category_level       : kedalaman kategori, 1 untuk kategori paling atas;
--                          sama dengan level induk + 1
--   category_type        : jenis persediaan: merchandise (barang dagangan
--                          dibeli lalu dijual), finished_goods (barang jadi
--                          hasil produksi), raw_material (bahan baku produksi)
--                          atau service (jasa, tanpa stok)
--   sort_order           : urutan tampil di menu katalog dan tombol kasir,
--                          kecil di depan
--
-- Tabel referensi contoh data:
--
-- +---------------+--------------------+----------------------+----------------+----------------+-----------+
-- | category_code | category_name      | parent_category_code | category_level | category_type  | is_active |
-- +---------------+--------------------+----------------------+----------------+----------------+-----------+
-- | CAT-ATK       | Alat Tulis Kantor  | (kosong)             |              1 | merchandise    | true      |
-- | CAT-ATK-KRT   | Kertas dan Amplop  | CAT-ATK              |              2 | merchandise    | true      |
-- | CAT-ELK       | Elektronik         | (kosong)             |              1 | merchandise    | true      |
-- | CAT-ELK-AKS   | Aksesoris Komputer | CAT-ELK              |              2 | merchandise    | true      |
-- | CAT-FRN       | Furnitur           | (kosong)             |              1 | finished_goods | true      |
-- | CAT-RM        | Bahan Baku         | (kosong)             |              1 | raw_material   | true      |
-- | CAT-MKN       | Makanan & Minuman  | (kosong)             |              1 | merchandise    | true      |
-- | CAT-SVC       | Jasa Instalasi     | (kosong)             |              1 | service        | false     |
-- +---------------+--------------------+----------------------+----------------+----------------+-----------+
--
-- CAT-ATK, CAT-ELK, CAT-FRN, CAT-RM dan CAT-MKN dipakai contoh data product
-- (SKU-ATK-0001 di CAT-ATK, SKU-FRN-0001 di CAT-FRN, SKU-RM-0001 di CAT-RM).
-- Produk contoh ditautkan ke kategori level 1; sub-kategori CAT-ATK-KRT dan
-- CAT-ELK-AKS menunjukkan pohon dua tingkat untuk katalog yang lebih rinci.
-- CAT-SVC sudah tidak dipakai (is_active = false) setelah layanan instalasi
-- dihentikan.
--
-- Contoh laporan per kategori induk: penjualan di CAT-ATK-KRT ikut dijumlah ke
-- CAT-ATK, sehingga total "Alat Tulis Kantor" mencakup produk yang ditautkan
-- ke CAT-ATK maupun ke sub-kategorinya.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Hierarki disimpan sebagai parent_category_code tanpa foreign key ke tabel
--    sendiri, agar file impor kategori bisa dimuat dalam urutan apa pun.
--    Aplikasi memvalidasi bahwa induk ada, bahwa category_level = level induk
--    + 1, dan bahwa tidak terjadi lingkaran induk.
-- 2. product.category_id memakai foreign key dengan ON DELETE RESTRICT:
--    kategori yang masih punya produk tidak bisa dihapus. Pindahkan produknya
--    atau set is_active = FALSE.
-- 3. category_type menjadi usulan jenis produk saat produk baru dibuat dan
--    menentukan akun persediaan: raw_material dan finished_goods dipakai modul
--    produksi, service tidak punya stok.
-- 4. Laporan per kategori induk memakai recursive query (WITH RECURSIVE) dari
--    parent_category_code; untuk katalog besar simpan juga path kode
--    (CAT-ATK/CAT-ATK-KRT) di kolom tambahan agar pencarian subtree cukup
--    dengan LIKE 'CAT-ATK%'.
-- 5. Promo per kategori (promo_campaign_item.category_id) berlaku untuk
--    kategori yang dipilih; apakah sub-kategorinya ikut adalah aturan promo
--    yang diputuskan aplikasi dan harus dijelaskan di layar promo.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
