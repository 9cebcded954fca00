-- ============================================================================
-- STOCK INBOUND TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Barang masuk gudang di luar pembelian (Stock Inbound): saldo
--              awal, hasil produksi, barang konsinyasi, sampel dan
--              pengembalian internal; header berisi gudang, jenis masuk,
--              referensi dan asal barang; item berisi produk, qty, harga
--              pokok, batch dan tanggal kedaluwarsa.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel stock_inbound dan
--              stock_inbound_item dan diam-diam menghapus foreign key (dan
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
-- script ini dijalankan; stock_inbound dibuat sebelum stock_inbound_item.
-- Urutan insert: header stock_inbound lebih dulu, lalu barisnya.
--
-- Menghapus stock_inbound ikut menghapus semua itemnya (CASCADE); itu hanya
-- boleh terjadi selama draft. Gudang, produk dan satuan yang sudah dipakai
-- dokumen masuk tidak bisa dihapus (RESTRICT). Barang dari supplier tidak
-- dicatat di sini tetapi di goods_receipt; reference_number hanya teks (nomor
-- production order, surat titipan, berita acara), tanpa foreign key, karena
-- sumbernya bisa dokumen dari modul mana saja.
--
-- Relasi stock_inbound:
--   warehouse_id → warehouse.warehouse_id (RESTRICT, NOT NULL)
--
-- Relasi stock_inbound_item:
--   stock_inbound_id → stock_inbound.stock_inbound_id (CASCADE, NOT NULL)
--   product_id → product.product_id (RESTRICT, NOT NULL)
--   uom_id → uom.uom_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS stock_inbound_item CASCADE;
DROP TABLE IF EXISTS stock_inbound CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: stock_inbound (HEADER)
-- Description: Header dokumen barang masuk gudang non-pembelian
-- ----------------------------------------------------------------------------
CREATE TABLE stock_inbound (
    stock_inbound_id VARCHAR(36) PRIMARY KEY,
    inbound_number   VARCHAR(20) NOT NULL,
    inbound_date     DATE NOT NULL DEFAULT CURRENT_DATE,
    warehouse_id     VARCHAR(36) NOT NULL,
    inbound_type     VARCHAR(20) NOT NULL,
    reference_number VARCHAR(50),
    received_from    VARCHAR(100),
    posted_at        TIMESTAMP,
    status           VARCHAR(20) NOT NULL DEFAULT 'draft',
    notes            VARCHAR(255),
    created_at       TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by       VARCHAR(70),
    updated_at       TIMESTAMP,
    updated_by       VARCHAR(70),

    CONSTRAINT uq_stock_inbound_number UNIQUE (inbound_number),
    CONSTRAINT chk_stock_inbound_inbound_type CHECK (inbound_type IN ('initial_balance', 'production_output', 'consignment_in', 'sample_in', 'internal_return', 'other')),
    CONSTRAINT chk_stock_inbound_status CHECK (status IN ('draft', 'posted', 'cancelled')),

    CONSTRAINT fk_stock_inbound_warehouse FOREIGN KEY (warehouse_id)
        REFERENCES warehouse(warehouse_id) ON DELETE RESTRICT
);

CREATE INDEX idx_stock_inbound_warehouse ON stock_inbound(warehouse_id);
CREATE INDEX idx_stock_inbound_date ON stock_inbound(inbound_date);
CREATE INDEX idx_stock_inbound_status ON stock_inbound(status);
CREATE INDEX idx_stock_inbound_type ON stock_inbound(inbound_type);
CREATE INDEX idx_stock_inbound_reference ON stock_inbound(reference_number);

-- ----------------------------------------------------------------------------
-- Table: stock_inbound_item (DETAIL)
-- Description: Barang yang masuk dalam satu dokumen stock inbound
-- ----------------------------------------------------------------------------
CREATE TABLE stock_inbound_item (
    stock_inbound_item_id VARCHAR(36) PRIMARY KEY,
    stock_inbound_id      VARCHAR(36) NOT NULL,
    line_no               INTEGER NOT NULL,
    product_id            VARCHAR(36) NOT NULL,
    quantity              NUMERIC(15,2) NOT NULL,
    uom_id                VARCHAR(36) NOT NULL,
    conversion_factor     NUMERIC(15,4) NOT NULL DEFAULT 1,
    unit_cost             NUMERIC(15,2) NOT NULL DEFAULT 0,
    batch_number          VARCHAR(50),
    expiry_date           DATE,
    created_at            TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by            VARCHAR(70),
    updated_at            TIMESTAMP,
    updated_by            VARCHAR(70),

    CONSTRAINT uq_stock_inbound_item_line UNIQUE (stock_inbound_id, line_no),
    CONSTRAINT chk_stock_inbound_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_stock_inbound_item_quantity CHECK (quantity > 0),
    CONSTRAINT chk_stock_inbound_item_conversion_factor CHECK (conversion_factor > 0),
    CONSTRAINT chk_stock_inbound_item_unit_cost CHECK (unit_cost >= 0),

    CONSTRAINT fk_stock_inbound_item_header FOREIGN KEY (stock_inbound_id)
        REFERENCES stock_inbound(stock_inbound_id) ON DELETE CASCADE,
    CONSTRAINT fk_stock_inbound_item_product FOREIGN KEY (product_id)
        REFERENCES product(product_id) ON DELETE RESTRICT,
    CONSTRAINT fk_stock_inbound_item_uom FOREIGN KEY (uom_id)
        REFERENCES uom(uom_id) ON DELETE RESTRICT
);

CREATE INDEX idx_stock_inbound_item_product ON stock_inbound_item(product_id);
CREATE INDEX idx_stock_inbound_item_uom ON stock_inbound_item(uom_id);
CREATE INDEX idx_stock_inbound_item_batch ON stock_inbound_item(batch_number);
CREATE INDEX idx_stock_inbound_item_expiry ON stock_inbound_item(expiry_date);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama stock_inbound:
--   inbound_number   : nomor dokumen, format SIN-YYYYMM-NNNN, unik
--   inbound_date     : tanggal barang masuk; tanggal mutasi di kartu stok
--   inbound_type     : initial_balance (saldo awal saat go-live),
--                      production_output (hasil produksi), consignment_in
--                      (titipan pihak lain), sample_in (sampel gratis),
--                      internal_return (kembali dari pemakaian internal),
--                      other
--   reference_number : nomor dokumen sumber, misalnya MO-202605-0001 untuk
--                      hasil produksi
--   received_from    : asal barang dalam teks: nama supplier sampel,
--                      departemen, atau pemilik barang titipan
--   posted_at        : waktu dokumen diposting ke kartu stok (WIB)
--
-- Penjelasan kolom utama stock_inbound_item:
--   quantity, uom_id  : jumlah dan satuan yang masuk
--   conversion_factor : isi satu uom_id dalam satuan dasar produk (BOX pulpen =
--                       12), disalin dari konversi produk saat baris dibuat;
--                       stok bertambah quantity x conversion_factor
--   unit_cost         : harga pokok per satuan untuk penilaian persediaan; 0
--                       untuk sampel gratis dan barang titipan
--   batch_number      : nomor batch atau lot; wajib untuk produk yang dilacak
--                       batch
--   expiry_date       : tanggal kedaluwarsa batch; dasar pengambilan FEFO
--
-- Status workflow (header):
--   draft     → dicatat petugas gudang; item boleh diubah dan dokumen boleh
--               dihapus
--   posted    → stok bertambah dan jurnal persediaan dibuat; isi dikunci
--   cancelled → dibatalkan; dokumen posted dibatalkan dengan mutasi balik
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   warehouse : WH-JKT-01, WH-JKT-02, WH-SBY-01
--   product   : SKU-ATK-0002, SKU-ELK-0001, SKU-ELK-0002, SKU-MKN-0001,
--               SKU-FRN-0001
--   uom       : PCS, BOX
--
-- Tabel referensi contoh data (stock_inbound):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------+--------------+-----------+-------------------+------------------+------------------------+-----------+
-- | inbound_number  | inbound_date | warehouse | inbound_type      | reference_number | received_from          | status    |
-- +-----------------+--------------+-----------+-------------------+------------------+------------------------+-----------+
-- | SIN-202605-0001 | 2026-05-04   | WH-SBY-01 | initial_balance   | STOK-AWAL-SBY    | (kosong)               | posted    |
-- | SIN-202605-0002 | 2026-05-15   | WH-JKT-02 | production_output | MO-202605-0001   | DEPT-PRD Produksi      | posted    |
-- | SIN-202605-0003 | 2026-05-16   | WH-JKT-02 | production_output | MO-202605-0001   | DEPT-PRD Produksi      | cancelled |
-- | SIN-202605-0004 | 2026-05-19   | WH-JKT-01 | sample_in         | SMP/ES/0519      | PT Elektronik Sentosa  | draft     |
-- | SIN-202605-0005 | 2026-05-22   | WH-JKT-01 | internal_return   | (kosong)         | DEPT-IT (Rina Marlina) | posted    |
-- +-----------------+--------------+-----------+-------------------+------------------+------------------------+-----------+
--
-- Tabel referensi contoh data (stock_inbound_item):
--
-- +-----------------+---------+--------------+----------+-----+-------------------+------------+----------------+-------------+
-- | stock_inbound   | line_no | product      | quantity | uom | conversion_factor | unit_cost  | batch_number   | expiry_date |
-- +-----------------+---------+--------------+----------+-----+-------------------+------------+----------------+-------------+
-- | SIN-202605-0001 |       1 | SKU-ATK-0002 |    40.00 | BOX |           12.0000 |   90000.00 | (kosong)       | (kosong)    |
-- | SIN-202605-0001 |       2 | SKU-MKN-0001 |    60.00 | PCS |            1.0000 |   48000.00 | KPA-260412     | 2027-04-12  |
-- | SIN-202605-0001 |       3 | SKU-ELK-0002 |    15.00 | PCS |            1.0000 |  170000.00 | (kosong)       | (kosong)    |
-- | SIN-202605-0002 |       1 | SKU-FRN-0001 |     9.00 | PCS |            1.0000 | 1250000.00 | LOT-FRN-260515 | (kosong)    |
-- | SIN-202605-0003 |       1 | SKU-FRN-0001 |     9.00 | PCS |            1.0000 | 1250000.00 | LOT-FRN-260515 | (kosong)    |
-- | SIN-202605-0004 |       1 | SKU-ELK-0002 |     2.00 | PCS |            1.0000 |       0.00 | (kosong)       | (kosong)    |
-- | SIN-202605-0005 |       1 | SKU-ELK-0001 |     1.00 | PCS |            1.0000 |  140000.00 | (kosong)       | (kosong)    |
-- +-----------------+---------+--------------+----------+-----+-------------------+------------+----------------+-------------+
--
-- Nilai saldo awal SIN-202605-0001 = 40 x 90000.00 + 60 x 48000.00 + 15 x
-- 170000.00 = 3600000.00 + 2880000.00 + 2550000.00 = 9030000.00, dijurnal
-- debit 1-1400 Persediaan Barang dan kredit 3-1000 Modal Disetor (atau akun
-- saldo awal yang dipakai perusahaan). Stok pulpen tercatat 40.00 x 12.0000 =
-- 480 PCS dengan harga pokok 90000.00 / 12 = 7500.00 per PCS.
--
-- SIN-202605-0002 memasukkan 9 meja hasil MO-202605-0001 yang lolos QC; meja
-- dinilai dengan harga pokok standar (cost_price master product 1250000.00),
-- selisih dengan biaya aktual MO dibukukan sebagai selisih produksi.
-- SIN-202605-0003 adalah input ganda hasil produksi yang sama dengan
-- SIN-202605-0002, karena itu dibatalkan, bukan dihapus. Kopi saldo awal
-- (batch KPA-260412) adalah stok yang dikirim lewat DO-202605-0002.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Pembelian dari supplier selalu lewat goods_receipt agar tercocokkan
--    dengan PO dan faktur; stock_inbound hanya untuk barang masuk tanpa utang
--    ke supplier.
-- 2. Stok bertambah saat posted, dalam satu transaksi database dengan mutasi
--    kartu stok dan perhitungan ulang harga pokok rata-rata (moving average)
--    per gudang.
-- 3. Barang titipan (consignment_in) bukan milik perusahaan: masukkan ke
--    lokasi terpisah dengan unit_cost 0 dan jangan jurnal ke 1-1400 Persediaan
--    Barang.
-- 4. Hapus stock_inbound hanya selama draft; item ikut terhapus karena
--    fk_stock_inbound_item_header memakai ON DELETE CASCADE. Dokumen posted
--    dibatalkan dengan status cancelled dan mutasi balik, bukan dihapus.
-- 5. Saldo awal (initial_balance) dibuat sekali per gudang saat go-live,
--    dengan inbound_date sebelum transaksi pertama gudang itu.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
