-- ============================================================================
-- WAREHOUSE TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master gudang per cabang dengan tipe gudang, alamat, kapasitas,
--              penanggung jawab dan penanda apakah stoknya boleh dijual.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel warehouse dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              warehouse: di katalog ini 12 foreign key, di 11 tabel:
--              sales_order, delivery_order, sales_return, purchase_order,
--              goods_receipt, purchase_return, stock_inbound, stock_outbound,
--              stock_transfer, stock_adjustment, production_order. Skrip ini
--              tidak membuatnya kembali. Di database berisi data, jangan
--              jalankan ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master branch harus sudah ada sebelum script ini
-- dijalankan (branch.sql, yang sendiri membutuhkan company.sql).
-- Urutan insert: company, branch, lalu warehouse.
-- branch_id memakai ON DELETE RESTRICT: cabang yang masih punya gudang tidak
-- bisa dihapus. Gudang sendiri dipakai sales_order, delivery_order,
-- purchase_order, goods_receipt, stock_transfer dan transaksi stok lain,
-- sehingga gudang yang pernah bertransaksi juga tidak bisa dihapus;
-- nonaktifkan dengan is_active = FALSE.
-- city_code (kode wilayah master city, 3174) dan pic_employee_code (kode
-- karyawan, EMP-0003) disimpan sebagai kode tanpa foreign key: keduanya
-- hanya informasi alamat dan kontak, bukan bagian dari aturan stok.
--
-- Relasi:
--   branch_id → branch.branch_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS warehouse CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: warehouse
-- Description: Lokasi penyimpanan stok milik sebuah cabang
-- ----------------------------------------------------------------------------
CREATE TABLE warehouse (
    warehouse_id      VARCHAR(36) PRIMARY KEY,
    warehouse_code    VARCHAR(20) NOT NULL,
    warehouse_name    VARCHAR(100) NOT NULL,
    branch_id         VARCHAR(36) NOT NULL,
    warehouse_type    VARCHAR(20) NOT NULL DEFAULT 'main',
    address           VARCHAR(255),
    city_code         VARCHAR(10),
    capacity_m3       NUMERIC(15,2),
    pic_employee_code VARCHAR(20),
    is_sellable_stock BOOLEAN NOT NULL DEFAULT TRUE,
    is_active         BOOLEAN NOT NULL DEFAULT TRUE,
    created_at        TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by        VARCHAR(70),
    updated_at        TIMESTAMP,
    updated_by        VARCHAR(70),

    CONSTRAINT uq_warehouse_code UNIQUE (warehouse_code),
    CONSTRAINT chk_warehouse_type CHECK (warehouse_type IN ('main', 'finished_goods', 'raw_material', 'store', 'transit', 'quarantine')),
    CONSTRAINT chk_warehouse_capacity CHECK (capacity_m3 >= 0),

    CONSTRAINT fk_warehouse_branch FOREIGN KEY (branch_id)
        REFERENCES branch(branch_id) ON DELETE RESTRICT
);

CREATE INDEX idx_warehouse_branch ON warehouse(branch_id);
CREATE INDEX idx_warehouse_name ON warehouse(warehouse_name);
CREATE INDEX idx_warehouse_type ON warehouse(warehouse_type);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   warehouse_code    : kode gudang, unik, format WH-<KOTA>-NN (WH-JKT-01);
--                       tercetak di surat jalan dan dokumen transfer stok
--   branch_id         : cabang pemilik gudang; laporan stok per cabang dan
--                       hak akses user per cabang mengikuti kolom ini
--   warehouse_type    : main (gudang umum), finished_goods (barang jadi
--                       hasil produksi), raw_material (bahan baku), store
--                       (gudang toko untuk POS), transit (barang dalam
--                       perjalanan, bila dicatat sebagai gudang), quarantine
--                       (barang rusak, retur atau menunggu QC)
--   city_code         : kode kota dari master city (3174), untuk laporan per
--                       wilayah dan perhitungan ongkos kirim
--   capacity_m3       : kapasitas volume gudang; kosong bila tidak diukur
--   pic_employee_code : kode karyawan penanggung jawab (kepala gudang)
--   is_sellable_stock : FALSE berarti stok di gudang ini tidak dihitung
--                       sebagai stok tersedia untuk sales order dan POS
--   is_active         : FALSE menutup gudang untuk transaksi baru
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   company  : COMP-001
--   branch   : BR-JKT-01, BR-SBY-01, BR-BDG-01
--   city     : 3171, 3174, 3273, 3578 (ditulis sebagai kode di city_code)
--   employee : EMP-0003, EMP-0005, ditulis sebagai kode di pic_employee_code
--
-- Tabel referensi contoh data:
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +----------------+----------------------------+-----------+----------------+-----------+-------------+-------------------+-------------------+-----------+
-- | warehouse_code | warehouse_name             | branch    | warehouse_type | city_code | capacity_m3 | pic_employee_code | is_sellable_stock | is_active |
-- +----------------+----------------------------+-----------+----------------+-----------+-------------+-------------------+-------------------+-----------+
-- | WH-JKT-01      | Gudang Utama Jakarta       | BR-JKT-01 | main           | 3174      |     2500.00 | EMP-0003          | true              | true      |
-- | WH-JKT-02      | Gudang Barang Jadi Jakarta | BR-JKT-01 | finished_goods | 3171      |      800.00 | EMP-0003          | true              | true      |
-- | WH-SBY-01      | Gudang Surabaya            | BR-SBY-01 | main           | 3578      |     1200.00 | (kosong)          | true              | true      |
-- | WH-BDG-01      | Gudang Toko Bandung        | BR-BDG-01 | store          | 3273      |      150.00 | EMP-0005          | true              | true      |
-- | WH-JKT-09      | Gudang Karantina Jakarta   | BR-JKT-01 | quarantine     | 3174      |      100.00 | EMP-0003          | false             | true      |
-- +----------------+----------------------------+-----------+----------------+-----------+-------------+-------------------+-------------------+-----------+
--
-- Alamat dan telepon (kolom lain dari baris yang sama):
--
-- +----------------+--------------------------------------------+
-- | warehouse_code | address                                    |
-- +----------------+--------------------------------------------+
-- | WH-JKT-01      | Jl. Raya Pasar Minggu No. 18, Pancoran     |
-- | WH-JKT-02      | Jl. Letjen Suprapto No. 60, Cempaka Putih  |
-- | WH-SBY-01      | Jl. Rungkut Industri III No. 12            |
-- | WH-BDG-01      | Jl. Soekarno-Hatta No. 221 (belakang toko) |
-- | WH-JKT-09      | Jl. Raya Pasar Minggu No. 18, Pancoran     |
-- +----------------+--------------------------------------------+
--
-- WH-JKT-09 berada di gedung yang sama dengan WH-JKT-01 tetapi dipisah
-- sebagai gudang sendiri: barang retur (sales_return) dan barang yang gagal
-- QC masuk ke sini dan tidak ikut stok tersedia (is_sellable_stock = false).
-- WH-SBY-01 belum punya kepala gudang tetap, jadi pic_employee_code kosong.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Saldo stok disimpan per (product_id, warehouse_id) di tabel saldo atau
--    dihitung dari mutasi; tabel warehouse hanya master lokasinya.
-- 2. Stok tersedia untuk dijual = jumlah saldo di gudang dengan
--    is_sellable_stock = TRUE dan is_active = TRUE, dikurangi qty yang sudah
--    dipesan (sales_order yang belum dikirim).
-- 3. Menonaktifkan gudang yang masih punya saldo stok harus ditolak aplikasi:
--    pindahkan dulu stoknya dengan stock_transfer sampai saldo nol.
-- 4. Hak akses gudang biasanya mengikuti cabang user (branch_id); user cabang
--    Surabaya hanya melihat WH-SBY-01.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
