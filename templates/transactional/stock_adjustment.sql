-- ============================================================================
-- STOCK ADJUSTMENT TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Penyesuaian stok (Stock Adjustment) hasil stock opname, barang
--              rusak, kedaluwarsa, hilang atau koreksi input: header berisi
--              gudang, jenis penyesuaian, akun selisih, nilai total dan
--              persetujuan; item berisi qty sistem, qty fisik, selisih qty dan
--              nilai selisih per produk.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel stock_adjustment dan
--              stock_adjustment_item dan diam-diam menghapus foreign key (dan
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
-- Urutan pembuatan: master warehouse, product dan uom harus sudah ada sebelum
-- script ini dijalankan; stock_adjustment dibuat sebelum
-- stock_adjustment_item. Urutan insert: header stock_adjustment lebih dulu,
-- lalu barisnya.
--
-- Menghapus stock_adjustment ikut menghapus semua itemnya (CASCADE); itu hanya
-- boleh terjadi selama draft. Gudang, produk dan satuan yang sudah dipakai
-- penyesuaian tidak bisa dihapus (RESTRICT). account_code menyimpan kode akun
-- lawan dari master chart_of_accounts (6-1600 Selisih Persediaan) sebagai kode
-- tanpa foreign key: jurnal dibuat dari kode ini saat posting, dan template
-- akuntansi boleh di-seed sesudah template inventory.
--
-- Relasi stock_adjustment:
--   warehouse_id → warehouse.warehouse_id (RESTRICT, NOT NULL)
--
-- Relasi stock_adjustment_item:
--   stock_adjustment_id → stock_adjustment.stock_adjustment_id (CASCADE, NOT NULL)
--   product_id → product.product_id (RESTRICT, NOT NULL)
--   uom_id → uom.uom_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS stock_adjustment_item CASCADE;
DROP TABLE IF EXISTS stock_adjustment CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: stock_adjustment (HEADER)
-- Description: Header penyesuaian stok per gudang
-- ----------------------------------------------------------------------------
CREATE TABLE stock_adjustment (
    stock_adjustment_id VARCHAR(36) PRIMARY KEY,
    adjustment_number   VARCHAR(20) NOT NULL,
    adjustment_date     DATE NOT NULL DEFAULT CURRENT_DATE,
    warehouse_id        VARCHAR(36) NOT NULL,
    adjustment_type     VARCHAR(20) NOT NULL DEFAULT 'stock_opname',
    account_code        VARCHAR(20) NOT NULL DEFAULT '6-1600',
    total_value         NUMERIC(15,2) NOT NULL DEFAULT 0,
    approved_by         VARCHAR(70),
    approved_at         TIMESTAMP,
    status              VARCHAR(20) NOT NULL DEFAULT 'draft',
    notes               VARCHAR(255),
    created_at          TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by          VARCHAR(70),
    updated_at          TIMESTAMP,
    updated_by          VARCHAR(70),

    CONSTRAINT uq_stock_adjustment_number UNIQUE (adjustment_number),
    CONSTRAINT chk_stock_adjustment_adjustment_type CHECK (adjustment_type IN ('stock_opname', 'damaged', 'expired', 'lost', 'correction')),
    CONSTRAINT chk_stock_adjustment_status CHECK (status IN ('draft', 'approved', 'posted', 'cancelled')),

    CONSTRAINT fk_stock_adjustment_warehouse FOREIGN KEY (warehouse_id)
        REFERENCES warehouse(warehouse_id) ON DELETE RESTRICT
);

CREATE INDEX idx_stock_adjustment_warehouse ON stock_adjustment(warehouse_id);
CREATE INDEX idx_stock_adjustment_date ON stock_adjustment(adjustment_date);
CREATE INDEX idx_stock_adjustment_status ON stock_adjustment(status);
CREATE INDEX idx_stock_adjustment_type ON stock_adjustment(adjustment_type);

-- ----------------------------------------------------------------------------
-- Table: stock_adjustment_item (DETAIL)
-- Description: Selisih stok per produk dalam satu penyesuaian
-- ----------------------------------------------------------------------------
CREATE TABLE stock_adjustment_item (
    stock_adjustment_item_id VARCHAR(36) PRIMARY KEY,
    stock_adjustment_id      VARCHAR(36) NOT NULL,
    line_no                  INTEGER NOT NULL,
    product_id               VARCHAR(36) NOT NULL,
    system_quantity          NUMERIC(15,2) NOT NULL DEFAULT 0,
    physical_quantity        NUMERIC(15,2) NOT NULL,
    difference_quantity      NUMERIC(15,2) NOT NULL DEFAULT 0,
    uom_id                   VARCHAR(36) NOT NULL,
    conversion_factor        NUMERIC(15,4) NOT NULL DEFAULT 1,
    unit_cost                NUMERIC(15,2) NOT NULL DEFAULT 0,
    difference_value         NUMERIC(15,2) NOT NULL DEFAULT 0,
    created_at               TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by               VARCHAR(70),
    updated_at               TIMESTAMP,
    updated_by               VARCHAR(70),

    CONSTRAINT uq_stock_adjustment_item_line UNIQUE (stock_adjustment_id, line_no),
    CONSTRAINT chk_stock_adjustment_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_stock_adjustment_item_physical_quantity CHECK (physical_quantity >= 0),
    CONSTRAINT chk_stock_adjustment_item_conversion_factor CHECK (conversion_factor > 0),
    CONSTRAINT chk_stock_adjustment_item_unit_cost CHECK (unit_cost >= 0),

    CONSTRAINT fk_stock_adjustment_item_header FOREIGN KEY (stock_adjustment_id)
        REFERENCES stock_adjustment(stock_adjustment_id) ON DELETE CASCADE,
    CONSTRAINT fk_stock_adjustment_item_product FOREIGN KEY (product_id)
        REFERENCES product(product_id) ON DELETE RESTRICT,
    CONSTRAINT fk_stock_adjustment_item_uom FOREIGN KEY (uom_id)
        REFERENCES uom(uom_id) ON DELETE RESTRICT
);

CREATE INDEX idx_stock_adjustment_item_product ON stock_adjustment_item(product_id);
CREATE INDEX idx_stock_adjustment_item_uom ON stock_adjustment_item(uom_id);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama stock_adjustment:
--   adjustment_number : nomor penyesuaian, format SADJ-YYYYMM-NNNN, unik
--   adjustment_date   : tanggal hitung fisik atau tanggal kejadian; tanggal
--                       mutasi di kartu stok
--   warehouse_id      : gudang yang disesuaikan; satu dokumen untuk satu
--                       gudang
--   adjustment_type   : stock_opname (hitung fisik berkala), damaged (rusak),
--                       expired (kedaluwarsa), lost (hilang), correction
--                       (koreksi salah input)
--   account_code      : kode akun lawan di chart_of_accounts (default 6-1600
--                       Selisih Persediaan), disimpan sebagai kode
--   total_value       : jumlah difference_value semua item; negatif berarti
--                       stok berkurang (kerugian), positif berarti stok
--                       bertambah
--   approved_by       : username yang menyetujui; approved_at = waktu
--                       persetujuan
--
-- Penjelasan kolom utama stock_adjustment_item:
--   system_quantity     : saldo menurut kartu stok saat hitung fisik dimulai
--                         (dibekukan)
--   physical_quantity   : hasil hitung fisik di rak
--   difference_quantity : physical_quantity - system_quantity; boleh negatif
--   uom_id              : satuan hitung; ketiga qty di atas memakai satuan ini,
--                         sebaiknya satuan dasar produk seperti kartu stok
--   conversion_factor   : isi satu uom_id dalam satuan dasar produk, disalin
--                         dari konversi produk saat baris dibuat (1 bila
--                         dihitung dalam satuan dasar); stok disesuaikan
--                         sebesar difference_quantity x conversion_factor
--   unit_cost           : harga pokok rata-rata per satuan saat penyesuaian
--   difference_value    : difference_quantity x unit_cost; boleh negatif
--
-- Status workflow (header):
--   draft     → hasil hitung dicatat; baris boleh ditambah dan diubah
--   approved  → disetujui kepala gudang dan finance; angka dikunci
--   posted    → stok disesuaikan dan jurnal selisih dibuat ke account_code
--   cancelled → dibatalkan sebelum posted, misalnya hitung ulang
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   warehouse         : WH-JKT-01, WH-SBY-01
--   product           : SKU-ATK-0001, SKU-ATK-0002, SKU-ELK-0001,
--                       SKU-ELK-0002, SKU-MKN-0001
--   uom               : PCS, BOX
--   chart_of_accounts : 6-1600, 1-1400
--
-- Tabel referensi contoh data (stock_adjustment):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-------------------+-----------------+-----------+-----------------+-------------+--------------+-----------+
-- | adjustment_number | adjustment_date | warehouse | adjustment_type | total_value | approved_by  | status    |
-- +-------------------+-----------------+-----------+-----------------+-------------+--------------+-----------+
-- | SADJ-202605-0001  | 2026-05-08      | WH-SBY-01 | correction      |   180000.00 | rudi.hartono | posted    |
-- | SADJ-202605-0002  | 2026-05-18      | WH-JKT-01 | damaged         |   -96000.00 | rudi.hartono | approved  |
-- | SADJ-202605-0003  | 2026-05-20      | WH-SBY-01 | expired         |  -288000.00 | (kosong)     | cancelled |
-- | SADJ-202605-0004  | 2026-05-29      | WH-JKT-01 | stock_opname    |   -75000.00 | (kosong)     | draft     |
-- +-------------------+-----------------+-----------+-----------------+-------------+--------------+-----------+
--
-- Semua contoh memakai account_code 6-1600 Selisih Persediaan.
--
-- Tabel referensi contoh data (stock_adjustment_item):
--
-- +------------------+---------+--------------+-----------------+-------------------+---------------------+-----+-----------+------------------+
-- | stock_adjustment | line_no | product      | system_quantity | physical_quantity | difference_quantity | uom | unit_cost | difference_value |
-- +------------------+---------+--------------+-----------------+-------------------+---------------------+-----+-----------+------------------+
-- | SADJ-202605-0001 |       1 | SKU-ATK-0002 |          480.00 |            504.00 |               24.00 | PCS |   7500.00 |        180000.00 |
-- | SADJ-202605-0002 |       1 | SKU-MKN-0001 |           40.00 |             38.00 |               -2.00 | PCS |  48000.00 |        -96000.00 |
-- | SADJ-202605-0003 |       1 | SKU-MKN-0001 |           12.00 |              6.00 |               -6.00 | PCS |  48000.00 |       -288000.00 |
-- | SADJ-202605-0004 |       1 | SKU-ATK-0001 |           75.00 |             74.00 |               -1.00 | BOX | 215000.00 |       -215000.00 |
-- | SADJ-202605-0004 |       2 | SKU-ELK-0001 |           12.00 |             13.00 |                1.00 | PCS | 140000.00 |        140000.00 |
-- | SADJ-202605-0004 |       3 | SKU-ELK-0002 |            8.00 |              8.00 |                0.00 | PCS | 170000.00 |             0.00 |
-- +------------------+---------+--------------+-----------------+-------------------+---------------------+-----+-----------+------------------+
--
-- Semua baris dihitung dalam satuan dasar produknya, jadi conversion_factor
-- 1.0000 di setiap baris.
--
-- Perhitungan SADJ-202605-0004: -215000.00 + 140000.00 + 0.00 = -75000.00;
-- saat posted dijurnal debit 6-1600 Selisih Persediaan 75000.00, kredit 1-1400
-- Persediaan Barang 75000.00. Baris dengan selisih 0 tetap disimpan sebagai
-- bukti bahwa produk itu sudah dihitung.
--
-- SADJ-202605-0001 mengoreksi saldo awal SIN-202605-0001: pulpen di Surabaya
-- ternyata 504 PCS (42 BOX), bukan 480 PCS (40 BOX); 24.00 x 7500.00 =
-- 180000.00. SADJ-202605-0003 dibatalkan karena kopi yang dikira kedaluwarsa
-- ternyata masih berlaku sampai 2027-04-12 (batch KPA-260412).
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. difference_quantity, difference_value dan total_value adalah nilai
--    turunan; hitung di aplikasi dari system_quantity, physical_quantity dan
--    unit_cost setiap kali baris berubah.
-- 2. system_quantity dibekukan saat hitung fisik dimulai. Selama stock opname,
--    mutasi lain di gudang itu sebaiknya ditahan, atau mutasi yang terjadi di
--    tengah hitung diperhitungkan ulang sebelum approved.
-- 3. Saat posted, stok setiap produk disesuaikan sebesar difference_quantity x
--    conversion_factor (satuan dasar) dan jurnal dibuat: selisih kurang didebit
--    ke account_code dan dikredit ke 1-1400 Persediaan Barang; selisih lebih
--    sebaliknya.
-- 4. Hapus stock_adjustment hanya selama draft; item ikut terhapus karena
--    fk_stock_adjustment_item_header memakai ON DELETE CASCADE. Dokumen posted
--    tidak dibatalkan: koreksinya dibuat dengan penyesuaian baru.
-- 5. Nilai selisih di atas batas tertentu (misalnya Rp 1.000.000) sebaiknya
--    wajib disetujui finance sebelum approved; batas itu diatur di aplikasi.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
