-- ============================================================================
-- ASSET TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master aset tetap: identitas dan lokasi aset, departemen
--              pemakai, nilai perolehan, nilai sisa, masa manfaat, metode
--              penyusutan, akun aset, kondisi dan tanggal pelepasan.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel asset dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              asset: di katalog ini 3 foreign key, di tabel asset_assignment,
--              asset_maintenance, asset_depreciation. Skrip ini tidak
--              membuatnya kembali. Di database berisi data, jangan jalankan
--              ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS asset CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: asset
-- Description: Register aset tetap perusahaan, satu baris per unit aset
-- ----------------------------------------------------------------------------
CREATE TABLE asset (
    asset_id            VARCHAR(36) PRIMARY KEY,
    asset_code          VARCHAR(20) NOT NULL,
    asset_name          VARCHAR(100) NOT NULL,
    asset_class         VARCHAR(20) NOT NULL,
    serial_number       VARCHAR(50),
    department_code     VARCHAR(20),
    location            VARCHAR(100),
    acquisition_date    DATE NOT NULL,
    acquisition_cost    NUMERIC(15,2) NOT NULL,
    salvage_value       NUMERIC(15,2) NOT NULL DEFAULT 0,
    useful_life_months  INTEGER NOT NULL,
    depreciation_method VARCHAR(20) NOT NULL DEFAULT 'straight_line',
    asset_account_code  VARCHAR(20) NOT NULL,
    asset_condition     VARCHAR(20) NOT NULL DEFAULT 'good',
    disposal_date       DATE,
    is_active           BOOLEAN NOT NULL DEFAULT TRUE,
    created_at          TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by          VARCHAR(70),
    updated_at          TIMESTAMP,
    updated_by          VARCHAR(70),

    CONSTRAINT uq_asset_code UNIQUE (asset_code),
    CONSTRAINT chk_asset_class CHECK (asset_class IN ('computer', 'office_equipment', 'furniture', 'machinery', 'vehicle', 'building')),
    CONSTRAINT chk_asset_acquisition_cost CHECK (acquisition_cost >= 0),
    CONSTRAINT chk_asset_salvage_value CHECK (salvage_value >= 0),
    CONSTRAINT chk_asset_useful_life CHECK (useful_life_months > 0),
    CONSTRAINT chk_asset_depreciation_method CHECK (depreciation_method IN ('straight_line', 'declining_balance')),
    CONSTRAINT chk_asset_condition CHECK (asset_condition IN ('good', 'fair', 'damaged', 'under_repair'))
);

CREATE INDEX idx_asset_name ON asset(asset_name);
CREATE INDEX idx_asset_class ON asset(asset_class);
CREATE INDEX idx_asset_department ON asset(department_code);
CREATE INDEX idx_asset_acquisition_date ON asset(acquisition_date);
CREATE INDEX idx_asset_serial_number ON asset(serial_number);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   asset_code          : nomor aset, unik, format AST-NNNN; dicetak di label
--                         stiker aset dan dipakai saat stock opname aset
--   asset_class         : golongan aset: computer, office_equipment,
--                         furniture, machinery, vehicle, building
--   serial_number       : nomor seri pabrik, nomor rangka kendaraan, dsb.
--   department_code     : kode departemen pemakai (DEPT-IT), disimpan sebagai
--                         kode tanpa foreign key; pemegang per karyawan
--                         dicatat di asset_assignment
--   location            : lokasi fisik aset saat ini, teks bebas
--   acquisition_date    : tanggal perolehan; penyusutan dimulai bulan ini
--   acquisition_cost    : harga perolehan termasuk biaya kirim dan pasang,
--                         tidak termasuk PPN yang bisa dikreditkan
--   salvage_value       : nilai sisa di akhir masa manfaat; 0 untuk
--                         penyusutan fiskal
--   useful_life_months  : masa manfaat dalam bulan (4 tahun = 48)
--   depreciation_method : straight_line (garis lurus) atau declining_balance
--                         (saldo menurun)
--   asset_account_code  : kode akun aset di chart_of_accounts menurut
--                         golongan: 1-2100 Peralatan Kantor, 1-2200
--                         Kendaraan, 1-2300 Mesin
--   asset_condition     : kondisi fisik: good, fair, damaged, under_repair
--   disposal_date       : tanggal aset dijual, dihapus atau dimusnahkan;
--                         kosong selama aset masih dimiliki
--   is_active           : FALSE setelah pelepasan; aset tidak lagi disusutkan
--
-- Tabel referensi contoh data:
--
-- +------------+---------------------------------+------------------+-----------------+------------------+------------------+--------------------+
-- | asset_code | asset_name                      | asset_class      | department_code | acquisition_date | acquisition_cost | useful_life_months |
-- +------------+---------------------------------+------------------+-----------------+------------------+------------------+--------------------+
-- | AST-0001   | Laptop 14 inci Core i5          | computer         | DEPT-IT         | 2025-07-01       |      15000000.00 |                 48 |
-- | AST-0002   | Mesin Potong Kayu CNC           | machinery        | DEPT-PRD        | 2025-01-02       |     120000000.00 |                 96 |
-- | AST-0003   | Mobil Box Pengiriman B 9123 KJT | vehicle          | DEPT-WHS        | 2024-10-01       |     285000000.00 |                 96 |
-- | AST-0004   | Meja Rapat Kayu Jati 10 Orang   | furniture        | DEPT-FIN        | 2026-02-10       |       8400000.00 |                 48 |
-- | AST-0005   | Printer Laser A4                | office_equipment | DEPT-FIN        | 2021-03-15       |       4800000.00 |                 48 |
-- +------------+---------------------------------+------------------+-----------------+------------------+------------------+--------------------+
--
-- Tabel referensi contoh data (lanjutan, kolom lain dari baris yang sama):
--
-- +------------+-------------------+----------------------------+--------------------+-----------------+---------------+-----------+
-- | asset_code | serial_number     | location                   | asset_account_code | asset_condition | disposal_date | is_active |
-- +------------+-------------------+----------------------------+--------------------+-----------------+---------------+-----------+
-- | AST-0001   | PF3K9X21          | Kantor Pusat Jakarta Lt. 3 | 1-2100             | good            | (kosong)      | true      |
-- | AST-0002   | CNC-1325-0457     | Workshop Produksi Jakarta  | 1-2300             | good            | (kosong)      | true      |
-- | AST-0003   | MHKA1BA1JPK012345 | Gudang Utama Jakarta       | 1-2200             | good            | (kosong)      | true      |
-- | AST-0004   | (kosong)          | Ruang Rapat Lt. 2          | 1-2100             | good            | (kosong)      | true      |
-- | AST-0005   | VNB3K21457        | Gudang Arsip Lt. 1         | 1-2100             | damaged         | 2026-03-31    | false     |
-- +------------+-------------------+----------------------------+--------------------+-----------------+---------------+-----------+
--
-- Semua baris: salvage_value 0.00 dan depreciation_method straight_line.
--
-- Perhitungan penyusutan garis lurus per bulan:
--   (acquisition_cost - salvage_value) / useful_life_months
--   AST-0001 : 15000000.00 / 48 = 312500.00
--   AST-0002 : 120000000.00 / 96 = 1250000.00
--   AST-0003 : 285000000.00 / 96 = 2968750.00
--   AST-0004 : 8400000.00 / 48 = 175000.00
-- Nilai buku AST-0003 per 2026-05-31 (Oktober 2024 s.d. Mei 2026 = 20
-- bulan): 285000000.00 - 20 x 2968750.00 = 225625000.00.
-- AST-0005 sudah habis disusutkan pada Februari 2025 (48 bulan sejak Maret
-- 2021), rusak, lalu dilepas 2026-03-31 dengan nilai buku 0.00.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Akumulasi penyusutan dan nilai buku TIDAK disimpan di tabel ini:
--    keduanya dijumlah dari asset_depreciation (satu baris per aset per
--    periode fiskal), agar register aset tidak berbeda dari jurnal.
-- 2. Setiap golongan aset punya pasangan akun aset dan akumulasi
--    penyusutannya sendiri: computer, office_equipment dan furniture
--    1-2100/1-2190, vehicle 1-2200/1-2290, machinery 1-2300/1-2390. Akun
--    akumulasi tidak disimpan di sini; proses penyusutan menurunkannya dari
--    golongan aset dan menyalinnya ke asset_depreciation.
-- 3. Masa manfaat fiskal mengikuti kelompok harta di peraturan PPh
--    (kelompok 1 = 4 tahun, kelompok 2 = 8 tahun, dst.) tanpa nilai sisa;
--    bila penyusutan komersial berbeda, simpan parameter kedua (masa
--    manfaat dan metode komersial) di kolom tambahan, jangan menimpa yang
--    fiskal.
-- 4. acquisition_cost, useful_life_months dan depreciation_method dikunci
--    setelah penyusutan pertama diposting; koreksi dilakukan lewat jurnal
--    penyesuaian, bukan dengan mengubah master.
-- 5. Pelepasan aset (jual atau musnah) mengisi disposal_date, mengubah
--    is_active menjadi FALSE dan membuat jurnal laba/rugi pelepasan; baris
--    aset tidak dihapus karena dipakai asset_assignment, asset_maintenance
--    dan asset_depreciation (semuanya ON DELETE RESTRICT).
-- 6. Aturan disposal_date >= acquisition_date dan salvage_value <=
--    acquisition_cost melibatkan dua kolom; validasi di aplikasi.
-- 7. Pembelian di bawah batas kapitalisasi perusahaan (misalnya di bawah
--    Rp 1.000.000) dibebankan langsung dan tidak didaftarkan di sini.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
