-- ============================================================================
-- QUALITY CHECK TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Pemeriksaan mutu (QC) hasil produksi, barang dalam proses dan
--              barang masuk: header berisi produk, batch, perintah produksi,
--              qty diperiksa, lolos dan gagal; item berisi parameter uji dengan
--              spesifikasi, hasil ukur dan keputusan.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel quality_check dan
--              quality_check_item dan diam-diam menghapus foreign key (dan
--              view) tabel lain yang merujuk ke keduanya: di katalog ini tidak
--              ada, tetapi tabel Anda sendiri bisa saja. Di database berisi
--              data, jangan jalankan ulang skrip ini; ubah tabel dengan ALTER
--              TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master product dan tabel production_order harus sudah ada
-- sebelum script ini dijalankan; quality_check dibuat sebelum
-- quality_check_item. Urutan insert: header lebih dulu, lalu parameter ujinya.
-- Menghapus quality_check ikut menghapus semua parameternya (CASCADE); produk
-- dan perintah produksi yang sudah diperiksa tidak bisa dihapus (RESTRICT).
-- production_order_id boleh kosong untuk QC barang masuk dari supplier; dokumen
-- penerimaannya dikenali dari batch_number (nomor lot di goods_receipt_item),
-- tanpa foreign key.
--
-- Relasi quality_check:
--   production_order_id → production_order.production_order_id (RESTRICT, nullable)
--   product_id → product.product_id (RESTRICT, NOT NULL)
--
-- Relasi quality_check_item:
--   quality_check_id → quality_check.quality_check_id (CASCADE, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS quality_check_item CASCADE;
DROP TABLE IF EXISTS quality_check CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: quality_check (HEADER)
-- Description: Header pemeriksaan mutu per batch
-- ----------------------------------------------------------------------------
CREATE TABLE quality_check (
    quality_check_id    VARCHAR(36) PRIMARY KEY,
    qc_number           VARCHAR(20) NOT NULL,
    check_date          DATE NOT NULL DEFAULT CURRENT_DATE,
    production_order_id VARCHAR(36),
    product_id          VARCHAR(36) NOT NULL,
    batch_number        VARCHAR(50),
    inspected_by        VARCHAR(70),
    inspected_quantity  NUMERIC(15,2) NOT NULL,
    passed_quantity     NUMERIC(15,2) NOT NULL DEFAULT 0,
    failed_quantity     NUMERIC(15,2) NOT NULL DEFAULT 0,
    status              VARCHAR(20) NOT NULL DEFAULT 'pending',
    notes               VARCHAR(255),
    created_at          TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by          VARCHAR(70),
    updated_at          TIMESTAMP,
    updated_by          VARCHAR(70),

    CONSTRAINT uq_quality_check_number UNIQUE (qc_number),
    CONSTRAINT chk_quality_check_inspected_quantity CHECK (inspected_quantity > 0),
    CONSTRAINT chk_quality_check_passed_quantity CHECK (passed_quantity >= 0),
    CONSTRAINT chk_quality_check_failed_quantity CHECK (failed_quantity >= 0),
    CONSTRAINT chk_quality_check_status CHECK (status IN ('pending', 'in_progress', 'passed', 'failed')),

    CONSTRAINT fk_quality_check_production_order FOREIGN KEY (production_order_id)
        REFERENCES production_order(production_order_id) ON DELETE RESTRICT,
    CONSTRAINT fk_quality_check_product FOREIGN KEY (product_id)
        REFERENCES product(product_id) ON DELETE RESTRICT
);

CREATE INDEX idx_quality_check_production_order ON quality_check(production_order_id);
CREATE INDEX idx_quality_check_product ON quality_check(product_id);
CREATE INDEX idx_quality_check_date ON quality_check(check_date);
CREATE INDEX idx_quality_check_status ON quality_check(status);
CREATE INDEX idx_quality_check_batch ON quality_check(batch_number);

-- ----------------------------------------------------------------------------
-- Table: quality_check_item (DETAIL)
-- Description: Parameter uji dan hasilnya dalam satu pemeriksaan
-- ----------------------------------------------------------------------------
CREATE TABLE quality_check_item (
    quality_check_item_id VARCHAR(36) PRIMARY KEY,
    quality_check_id      VARCHAR(36) NOT NULL,
    line_no               INTEGER NOT NULL,
    parameter_name        VARCHAR(100) NOT NULL,
    standard_value        VARCHAR(100),
    measured_value        VARCHAR(50),
    result                VARCHAR(20) NOT NULL DEFAULT 'pending',
    notes                 VARCHAR(255),
    created_at            TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by            VARCHAR(70),
    updated_at            TIMESTAMP,
    updated_by            VARCHAR(70),

    CONSTRAINT uq_quality_check_item_line UNIQUE (quality_check_id, line_no),
    CONSTRAINT chk_quality_check_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_quality_check_item_result CHECK (result IN ('pending', 'pass', 'fail')),

    CONSTRAINT fk_quality_check_item_header FOREIGN KEY (quality_check_id)
        REFERENCES quality_check(quality_check_id) ON DELETE CASCADE
);

CREATE INDEX idx_quality_check_item_parameter ON quality_check_item(parameter_name);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama quality_check:
--   qc_number           : nomor pemeriksaan, format QC-YYYYMM-NNNN, unik
--   production_order_id : perintah produksi asal barang; kosong untuk QC barang
--                         masuk dari supplier
--   product_id          : produk yang diperiksa (barang jadi, setengah jadi
--                         atau bahan baku)
--   batch_number        : nomor lot atau batch; kunci penelusuran
--                         (traceability) bila ada keluhan customer
--   inspected_by        : username pemeriksa; sebaiknya bukan operator yang
--                         membuat barang
--   inspected_quantity  : jumlah unit yang diperiksa (seluruh lot atau sampel)
--   passed_quantity     : unit yang lolos; failed_quantity = unit yang gagal,
--                         masuk reject atau dikerjakan ulang (rework)
--
-- Penjelasan kolom utama quality_check_item:
--   parameter_name      : nama parameter uji: dimensi, kadar air, hasil pernis,
--                         fungsi
--   standard_value      : batas yang harus dipenuhi, ditulis apa adanya (120
--                         +/- 0.5 cm, <= 12%)
--   measured_value      : hasil ukur atau pengamatan sebagai teks agar bisa
--                         angka maupun visual
--   result              : pending (belum diuji), pass (semua unit memenuhi),
--                         fail (ada unit yang tidak memenuhi)
--
-- Status workflow (header):
--   pending     → pemeriksaan dijadwalkan; barang ditahan di area karantina
--   in_progress → parameter sedang diuji; hasil boleh diisi bertahap
--   passed      → lot diterima; passed_quantity boleh masuk stok, unit gagal
--                 dipisahkan
--   failed      → lot ditolak seluruhnya; barang diretur ke supplier atau
--                 dikerjakan ulang dan diperiksa dengan QC baru
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   production_order : MO-202605-0001 (completed), MO-202605-0002
--                      (in_progress)
--   product          : SKU-FRN-0001, SKU-ELK-0001, SKU-RM-0001
--
-- Tabel referensi contoh data (quality_check):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +----------------+------------+------------------+--------------+----------------+--------------------+-----------------+-----------------+-------------+
-- | qc_number      | check_date | production_order | product      | batch_number   | inspected_quantity | passed_quantity | failed_quantity | status      |
-- +----------------+------------+------------------+--------------+----------------+--------------------+-----------------+-----------------+-------------+
-- | QC-202605-0001 | 2026-05-13 | (kosong)         | SKU-ELK-0001 | ES-MW-2604     |              50.00 |           48.00 |            2.00 | passed      |
-- | QC-202605-0002 | 2026-05-15 | MO-202605-0001   | SKU-FRN-0001 | LOT-FRN-260515 |              10.00 |            9.00 |            1.00 | passed      |
-- | QC-202605-0003 | 2026-05-20 | (kosong)         | SKU-RM-0001  | JT-2605-A      |              40.00 |            0.00 |            0.00 | in_progress |
-- | QC-202605-0004 | 2026-05-22 | MO-202605-0002   | SKU-FRN-0001 | LOT-FRN-260522 |               8.00 |            0.00 |            8.00 | failed      |
-- | QC-202605-0005 | 2026-05-26 | MO-202605-0002   | SKU-FRN-0001 | LOT-FRN-260522 |               8.00 |            0.00 |            0.00 | pending     |
-- +----------------+------------+------------------+--------------+----------------+--------------------+-----------------+-----------------+-------------+
--
-- Tabel referensi contoh data (quality_check_item):
--
-- +----------------+---------+-------------------------------+--------------------------+---------------------+---------+
-- | quality_check  | line_no | parameter_name                | standard_value           | measured_value      | result  |
-- +----------------+---------+-------------------------------+--------------------------+---------------------+---------+
-- | QC-202605-0001 |       1 | Koneksi receiver 2.4 GHz      | terhubung < 3 detik      | 50 unit terhubung   | pass    |
-- | QC-202605-0001 |       2 | Fungsi tombol dan scroll      | semua tombol berfungsi   | 2 unit scroll macet | fail    |
-- | QC-202605-0002 |       1 | Panjang daun meja             | 120 +/- 0.5 cm           | 119.8 - 120.3 cm    | pass    |
-- | QC-202605-0002 |       2 | Kerataan permukaan            | maks 1 mm                | 0.5 mm              | pass    |
-- | QC-202605-0002 |       3 | Hasil pernis                  | rata, tanpa gelembung    | 1 unit bergelembung | fail    |
-- | QC-202605-0002 |       4 | Kekuatan rangka               | beban 50 kg tanpa goyang | lolos semua         | pass    |
-- | QC-202605-0003 |       1 | Kadar air kayu                | <= 12%                   | (kosong)            | pending |
-- | QC-202605-0004 |       1 | Kadar air kayu setelah amplas | <= 12%                   |               14.5% | fail    |
-- +----------------+---------+-------------------------------+--------------------------+---------------------+---------+
--
-- Alur dokumen: QC-202605-0001 memeriksa mouse dari GRN-202605-0002; 2 unit
-- gagal sehingga stok hanya bertambah 48 PCS. QC-202605-0002 memeriksa hasil
-- MO-202605-0001: 9 meja lolos (produced_quantity, lot LOT-FRN-260515) dan 1
-- reject (rejected_quantity).
-- QC-202605-0003 memeriksa papan kayu lot JT-2605-A dari GRN-202605-0004;
-- selama in_progress, WO-202605-0003 ditahan (on_hold). QC-202605-0004 gagal
-- karena kayu terlalu lembap; 8 meja dikeringkan ulang lalu diperiksa lagi di
-- QC-202605-0005.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. passed_quantity + failed_quantity tidak boleh melebihi inspected_quantity,
--    dan harus sama dengannya saat status passed atau failed. Aturan lintas
--    kolom ini divalidasi di aplikasi.
-- 2. Status header diputuskan pemeriksa, bukan dihitung otomatis dari item: lot
--    bisa passed walau ada parameter fail (unit gagal dipisahkan,
--    QC-202605-0002).
-- 3. Hasil QC produksi mengisi produced_quantity dan rejected_quantity di
--    production_order; hasil QC barang masuk menentukan berapa yang boleh
--    di-posting goods_receipt.
-- 4. Jangan mengubah QC yang sudah passed atau failed; pemeriksaan ulang
--    (setelah rework) selalu dokumen baru dengan batch_number yang sama, agar
--    riwayat mutu lot utuh.
-- 5. Hapus pemeriksaan hanya selama status pending; parameternya ikut terhapus
--    karena fk_quality_check_item_header memakai ON DELETE CASCADE.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
