-- ============================================================================
-- SUPPLIER TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master supplier/vendor barang dan jasa: identitas pajak (NPWP,
--              status PKP), alamat, negara, mata uang, termin pembayaran, lead
--              time dan rekening bank tujuan pembayaran.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel supplier dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              supplier: di katalog ini 4 foreign key, di tabel
--              purchase_order, purchase_invoice, cash_payment,
--              asset_maintenance. Skrip ini tidak membuatnya kembali. Di
--              database berisi data, jangan jalankan ulang skrip ini; ubah
--              tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS supplier CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: supplier
-- Description: Pemasok barang dan penyedia jasa untuk siklus pembelian
-- ----------------------------------------------------------------------------
CREATE TABLE supplier (
    supplier_id         VARCHAR(36) PRIMARY KEY,
    supplier_code       VARCHAR(20) NOT NULL,
    supplier_name       VARCHAR(100) NOT NULL,
    supply_type         VARCHAR(20) NOT NULL DEFAULT 'goods',
    npwp                VARCHAR(20),
    is_pkp              BOOLEAN NOT NULL DEFAULT FALSE,
    phone               VARCHAR(20),
    email               VARCHAR(100),
    address             VARCHAR(255),
    city_code           VARCHAR(20),
    country_code        VARCHAR(5) NOT NULL DEFAULT 'ID',
    currency_code       VARCHAR(10) NOT NULL DEFAULT 'IDR',
    payment_term_days   INTEGER NOT NULL DEFAULT 30,
    lead_time_days      INTEGER NOT NULL DEFAULT 0,
    bank_code           VARCHAR(20),
    bank_account_number VARCHAR(20),
    bank_account_name   VARCHAR(100),
    is_active           BOOLEAN NOT NULL DEFAULT TRUE,
    created_at          TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by          VARCHAR(70),
    updated_at          TIMESTAMP,
    updated_by          VARCHAR(70),

    CONSTRAINT uq_supplier_code UNIQUE (supplier_code),
    CONSTRAINT chk_supplier_supply_type CHECK (supply_type IN ('goods', 'services', 'goods_and_services')),
    CONSTRAINT chk_supplier_payment_term CHECK (payment_term_days >= 0),
    CONSTRAINT chk_supplier_lead_time CHECK (lead_time_days >= 0)
);

CREATE INDEX idx_supplier_name ON supplier(supplier_name);
CREATE INDEX idx_supplier_supply_type ON supplier(supply_type);
CREATE INDEX idx_supplier_city ON supplier(city_code);
CREATE INDEX idx_supplier_npwp ON supplier(npwp);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   supplier_code     : kode supplier format SUPP-NNNN, unik
--   supply_type       : goods (barang), services (jasa) atau
--                       goods_and_services; tagihan jasa dipotong PPh 23 saat
--                       dibayar
--   npwp              : NPWP 16 digit tanpa tanda baca (badan: angka 0 diikuti
--                       15 digit NPWP lama; perorangan: NIK); wajib untuk
--                       bukti potong PPh 23 dan untuk mengkreditkan PPN
--                       masukan; kosong untuk supplier luar negeri
--   is_pkp            : TRUE bila supplier menerbitkan faktur pajak; PPN dari
--                       supplier non-PKP tidak bisa dikreditkan
--   city_code         : kota supplier dalam negeri (kode dari master city);
--                       kosong untuk supplier luar negeri
--   country_code      : negara supplier (kode ISO dari master country); selain
--                       ID berarti impor, dengan bea masuk dan PPN impor
--   currency_code     : mata uang tagihan supplier, default untuk purchase
--                       order
--   payment_term_days : termin pembayaran yang disepakati, hari sejak tanggal
--                       faktur supplier; dasar due_date di purchase_invoice
--   lead_time_days    : perkiraan hari dari PO dikirim sampai barang diterima;
--                       dipakai untuk menghitung titik pemesanan ulang
--   bank_code         : bank rekening tujuan pembayaran (kode dari master
--                       bank); bank_account_name harus sama dengan nama di
--                       rekening koran
--
-- Tabel referensi contoh data (identitas dan pajak):
--
-- +---------------+-------------------------------+-------------+------------------+--------+-----------+--------------+
-- | supplier_code | supplier_name                 | supply_type | npwp             | is_pkp | city_code | country_code |
-- +---------------+-------------------------------+-------------+------------------+--------+-----------+--------------+
-- | SUPP-0001     | PT Kertas Nusantara Abadi     | goods       | 0015556667013000 | true   |      3174 | ID           |
-- | SUPP-0002     | CV Kayu Jati Makmur           | goods       | 0026667778421000 | false  |      3204 | ID           |
-- | SUPP-0003     | PT Elektronik Sentosa         | goods       | 0017778889072000 | true   |      3171 | ID           |
-- | SUPP-0004     | CV Teknik Servis Mandiri      | services    | 0038889990615000 | false  |      3578 | ID           |
-- | SUPP-0005     | Shenzhen Bright Office Co Ltd | goods       | (kosong)         | false  | (kosong)  | CN           |
-- +---------------+-------------------------------+-------------+------------------+--------+-----------+--------------+
--
-- Tabel referensi contoh data (syarat pembayaran dan rekening):
--
-- +---------------+---------------+-------------------+----------------+-----------+---------------------+
-- | supplier_code | currency_code | payment_term_days | lead_time_days | bank_code | bank_account_number |
-- +---------------+---------------+-------------------+----------------+-----------+---------------------+
-- | SUPP-0001     | IDR           |                30 |              3 | BCA       |          5270098765 |
-- | SUPP-0002     | IDR           |                14 |             10 | BRI       |     034501000987654 |
-- | SUPP-0003     | IDR           |                30 |              5 | MANDIRI   |       1240098765432 |
-- | SUPP-0004     | IDR           |                 7 |              1 | BNI       |          0765432109 |
-- | SUPP-0005     | CNY           |                 0 |             45 | (kosong)  | (kosong)            |
-- +---------------+---------------+-------------------+----------------+-----------+---------------------+
--
-- SUPP-0001 memasok ATK, SUPP-0002 bahan baku kayu, SUPP-0003 elektronik dan
-- SUPP-0004 jasa perawatan mesin dan kendaraan; keempatnya dipakai contoh data
-- purchase_order, goods_receipt, purchase_invoice dan asset_maintenance.
-- SUPP-0005 adalah supplier impor yang dibayar di muka lewat transfer SWIFT;
-- rekeningnya dicatat di dokumen pembayaran karena bank luar negeri tidak ada
-- di master bank.
--
-- Contoh PPh 23 untuk SUPP-0004: tagihan jasa perawatan 1500000.00 dipotong 2%
-- = 30000.00, yang dibayar 1470000.00 (PAY-202605-0006). Karena SUPP-0004
-- bukan PKP, tagihannya tanpa PPN.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Dokumen pembelian (purchase_order, purchase_invoice, cash_payment,
--    asset_maintenance) memakai supplier_id sebagai foreign key dengan ON
--    DELETE RESTRICT: supplier yang pernah dipakai tidak bisa dihapus. Set
--    is_active = FALSE untuk memblokir pembelian baru.
-- 2. Perubahan rekening bank adalah titik rawan penipuan (invoice palsu dengan
--    rekening baru): wajibkan persetujuan kedua dan konfirmasi langsung ke
--    supplier sebelum bank_account_number diubah, dan catat perubahannya di
--    audit_log.
-- 3. city_code, country_code, currency_code dan bank_code adalah kode tanpa
--    foreign key; aplikasi memvalidasinya terhadap master masing-masing.
-- 4. Bila satu supplier punya beberapa rekening atau beberapa alamat gudang,
--    pindahkan ke tabel supplier_bank_account dan supplier_address; kolom di
--    sini menjadi rekening dan alamat utama.
-- 5. Supplier jasa yang bukan PKP tetap wajib punya NPWP: tanpa NPWP, tarif
--    PPh 23 yang dipotong menjadi dua kali lipat (4%).
-- 6. Bentuk 15 digit bertitik (03.888.999.0-615.000) adalah NPWP lama. Kolom
--    npwp menyimpan bentuk 16 digit; faktur dan bukti potong lama tetap
--    memuat nomor seperti tercetak saat itu, jadi jangan menimpanya dari
--    master.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
