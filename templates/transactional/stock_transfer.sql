-- ============================================================================
-- STOCK TRANSFER TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Transfer stok antar gudang (Stock Transfer) dengan dua langkah,
--              kirim dan terima: header berisi gudang asal dan tujuan,
--              kendaraan, waktu kirim, waktu terima dan penerima; item berisi
--              produk, qty dikirim, qty diterima dan batch.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel stock_transfer dan
--              stock_transfer_item dan diam-diam menghapus foreign key (dan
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
-- script ini dijalankan; stock_transfer dibuat sebelum stock_transfer_item.
-- Urutan insert: header stock_transfer lebih dulu, lalu barisnya.
--
-- Menghapus stock_transfer ikut menghapus semua itemnya (CASCADE); itu hanya
-- boleh terjadi selama draft. Gudang, produk dan satuan yang sudah dipakai
-- transfer tidak bisa dihapus (RESTRICT). Header punya dua foreign key ke
-- warehouse, warehouse_from_id dan warehouse_to_id, dengan nama relasi menurut
-- perannya; aturan gudang asal <> gudang tujuan melibatkan dua kolom dan
-- divalidasi di aplikasi.
--
-- Relasi stock_transfer:
--   warehouse_from_id → warehouse.warehouse_id (RESTRICT, NOT NULL)
--   warehouse_to_id → warehouse.warehouse_id (RESTRICT, NOT NULL)
--
-- Relasi stock_transfer_item:
--   stock_transfer_id → stock_transfer.stock_transfer_id (CASCADE, NOT NULL)
--   product_id → product.product_id (RESTRICT, NOT NULL)
--   uom_id → uom.uom_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS stock_transfer_item CASCADE;
DROP TABLE IF EXISTS stock_transfer CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: stock_transfer (HEADER)
-- Description: Header transfer stok dari satu gudang ke gudang lain
-- ----------------------------------------------------------------------------
CREATE TABLE stock_transfer (
    stock_transfer_id VARCHAR(36) PRIMARY KEY,
    transfer_number   VARCHAR(20) NOT NULL,
    transfer_date     DATE NOT NULL DEFAULT CURRENT_DATE,
    warehouse_from_id VARCHAR(36) NOT NULL,
    warehouse_to_id   VARCHAR(36) NOT NULL,
    vehicle_number    VARCHAR(20),
    shipped_at        TIMESTAMP,
    received_at       TIMESTAMP,
    received_by       VARCHAR(70),
    status            VARCHAR(20) NOT NULL DEFAULT 'draft',
    notes             VARCHAR(255),
    created_at        TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by        VARCHAR(70),
    updated_at        TIMESTAMP,
    updated_by        VARCHAR(70),

    CONSTRAINT uq_stock_transfer_number UNIQUE (transfer_number),
    CONSTRAINT chk_stock_transfer_status CHECK (status IN ('draft', 'in_transit', 'received', 'cancelled')),

    CONSTRAINT fk_stock_transfer_warehouse_from FOREIGN KEY (warehouse_from_id)
        REFERENCES warehouse(warehouse_id) ON DELETE RESTRICT,
    CONSTRAINT fk_stock_transfer_warehouse_to FOREIGN KEY (warehouse_to_id)
        REFERENCES warehouse(warehouse_id) ON DELETE RESTRICT
);

CREATE INDEX idx_stock_transfer_warehouse_from ON stock_transfer(warehouse_from_id);
CREATE INDEX idx_stock_transfer_warehouse_to_status ON stock_transfer(warehouse_to_id, status);
CREATE INDEX idx_stock_transfer_date ON stock_transfer(transfer_date);
CREATE INDEX idx_stock_transfer_status ON stock_transfer(status);

-- ----------------------------------------------------------------------------
-- Table: stock_transfer_item (DETAIL)
-- Description: Barang yang dipindahkan dalam satu transfer
-- ----------------------------------------------------------------------------
CREATE TABLE stock_transfer_item (
    stock_transfer_item_id VARCHAR(36) PRIMARY KEY,
    stock_transfer_id      VARCHAR(36) NOT NULL,
    line_no                INTEGER NOT NULL,
    product_id             VARCHAR(36) NOT NULL,
    quantity               NUMERIC(15,2) NOT NULL,
    received_quantity      NUMERIC(15,2) NOT NULL DEFAULT 0,
    uom_id                 VARCHAR(36) NOT NULL,
    conversion_factor      NUMERIC(15,4) NOT NULL DEFAULT 1,
    batch_number           VARCHAR(50),
    notes                  VARCHAR(255),
    created_at             TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by             VARCHAR(70),
    updated_at             TIMESTAMP,
    updated_by             VARCHAR(70),

    CONSTRAINT uq_stock_transfer_item_line UNIQUE (stock_transfer_id, line_no),
    CONSTRAINT chk_stock_transfer_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_stock_transfer_item_quantity CHECK (quantity > 0),
    CONSTRAINT chk_stock_transfer_item_received_quantity CHECK (received_quantity >= 0),
    CONSTRAINT chk_stock_transfer_item_conversion_factor CHECK (conversion_factor > 0),

    CONSTRAINT fk_stock_transfer_item_header FOREIGN KEY (stock_transfer_id)
        REFERENCES stock_transfer(stock_transfer_id) ON DELETE CASCADE,
    CONSTRAINT fk_stock_transfer_item_product FOREIGN KEY (product_id)
        REFERENCES product(product_id) ON DELETE RESTRICT,
    CONSTRAINT fk_stock_transfer_item_uom FOREIGN KEY (uom_id)
        REFERENCES uom(uom_id) ON DELETE RESTRICT
);

CREATE INDEX idx_stock_transfer_item_product ON stock_transfer_item(product_id);
CREATE INDEX idx_stock_transfer_item_uom ON stock_transfer_item(uom_id);
CREATE INDEX idx_stock_transfer_item_batch ON stock_transfer_item(batch_number);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama stock_transfer:
--   transfer_number   : nomor transfer, format STF-YYYYMM-NNNN, unik; dicetak
--                       di surat jalan antar gudang
--   warehouse_from_id : gudang asal; stok berkurang di sini saat in_transit
--   warehouse_to_id   : gudang tujuan; stok bertambah di sini saat received
--   vehicle_number    : nomor polisi kendaraan pengangkut, bila memakai armada
--                       sendiri
--   shipped_at        : waktu barang keluar dari gudang asal (WIB)
--   received_at       : waktu barang diterima di gudang tujuan (WIB)
--   received_by       : username petugas gudang tujuan yang menghitung barang
--
-- Penjelasan kolom utama stock_transfer_item:
--   quantity          : qty yang dikirim dari gudang asal
--   received_quantity : qty yang tiba dan dihitung di gudang tujuan; 0 sampai
--                       received
--   uom_id            : satuan kirim dan terima (satu satuan untuk kedua qty)
--   conversion_factor : isi satu uom_id dalam satuan dasar produk (BOX pulpen =
--                       12), disalin dari konversi produk saat baris dibuat;
--                       stok asal berkurang quantity x conversion_factor, stok
--                       tujuan bertambah received_quantity x conversion_factor
--   batch_number      : batch yang dipindahkan; batch yang sama dipakai di
--                       gudang tujuan
--   notes             : keterangan selisih, misalnya barang hilang atau rusak
--                       di jalan
--
-- Status workflow (header):
--   draft      → permintaan transfer disusun; item boleh diubah
--   in_transit → barang keluar gudang asal: stok asal berkurang, barang
--                tercatat di lokasi transit
--   received   → barang dihitung di gudang tujuan: stok tujuan bertambah
--                sebesar received_quantity
--   cancelled  → dibatalkan sebelum barang dikirim
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   warehouse : WH-JKT-01, WH-JKT-02, WH-SBY-01
--   product   : SKU-ATK-0001, SKU-ATK-0002, SKU-ELK-0001, SKU-MKN-0001,
--               SKU-FRN-0001
--   uom       : PCS, BOX
--
-- Tabel referensi contoh data (stock_transfer):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------+---------------+----------------+--------------+------------------+------------------+------------+
-- | transfer_number | transfer_date | warehouse_from | warehouse_to | shipped_at       | received_at      | status     |
-- +-----------------+---------------+----------------+--------------+------------------+------------------+------------+
-- | STF-202605-0001 | 2026-05-05    | WH-JKT-01      | WH-SBY-01    | 2026-05-05 16:00 | 2026-05-07 10:15 | received   |
-- | STF-202605-0002 | 2026-05-15    | WH-JKT-02      | WH-JKT-01    | 2026-05-15 13:00 | 2026-05-15 15:00 | received   |
-- | STF-202605-0003 | 2026-05-19    | WH-JKT-01      | WH-SBY-01    | 2026-05-19 17:00 | (kosong)         | in_transit |
-- | STF-202605-0004 | 2026-05-20    | WH-SBY-01      | WH-JKT-01    | (kosong)         | (kosong)         | cancelled  |
-- | STF-202605-0005 | 2026-05-22    | WH-JKT-01      | WH-SBY-01    | (kosong)         | (kosong)         | draft      |
-- +-----------------+---------------+----------------+--------------+------------------+------------------+------------+
--
-- Tabel referensi contoh data (stock_transfer_item):
--
-- +-----------------+---------+--------------+----------+-------------------+-----+-------------------+
-- | stock_transfer  | line_no | product      | quantity | received_quantity | uom | conversion_factor |
-- +-----------------+---------+--------------+----------+-------------------+-----+-------------------+
-- | STF-202605-0001 |       1 | SKU-ATK-0001 |    30.00 |             30.00 | BOX |            1.0000 |
-- | STF-202605-0001 |       2 | SKU-ELK-0001 |    10.00 |              9.00 | PCS |            1.0000 |
-- | STF-202605-0002 |       1 | SKU-FRN-0001 |     2.00 |              2.00 | PCS |            1.0000 |
-- | STF-202605-0003 |       1 | SKU-ATK-0002 |    10.00 |              0.00 | BOX |           12.0000 |
-- | STF-202605-0004 |       1 | SKU-ELK-0001 |     5.00 |              0.00 | PCS |            1.0000 |
-- | STF-202605-0005 |       1 | SKU-MKN-0001 |    24.00 |              0.00 | PCS |            1.0000 |
-- +-----------------+---------+--------------+----------+-------------------+-----+-------------------+
--
-- Selisih STF-202605-0001 baris 2: dikirim 10.00, diterima 9.00; 1 PCS x
-- 140000.00 dibebankan ke 6-1600 Selisih Persediaan saat received dan dicatat
-- di notes. Mouse yang tiba di Surabaya dipakai untuk SO-202605-0006, karena
-- itu STF-202605-0004 (mengembalikan 5 mouse ke Jakarta) dibatalkan.
-- STF-202605-0003 masih di jalan: stok 10.00 x 12.0000 = 120 PCS pulpen ada di
-- lokasi transit, tidak di kedua gudang.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Transfer dicatat dua langkah agar stok dalam perjalanan terlihat:
--    in_transit mengurangi stok gudang asal, received menambah stok gudang
--    tujuan; keduanya dalam satu transaksi database dengan mutasi kartu stok.
-- 2. Selisih quantity - received_quantity dibebankan ke akun selisih
--    persediaan atau ditagihkan ke ekspedisi; aturan received_quantity <=
--    quantity divalidasi di aplikasi.
-- 3. warehouse_from_id <> warehouse_to_id tidak bisa ditulis sebagai CHECK
--    satu kolom; validasi di aplikasi sebelum menyimpan.
-- 4. Harga pokok ikut berpindah: nilai per unit di gudang tujuan memakai harga
--    pokok rata-rata gudang asal saat in_transit, bukan harga jual.
-- 5. Hapus stock_transfer hanya selama draft; item ikut terhapus karena
--    fk_stock_transfer_item_header memakai ON DELETE CASCADE. Setelah
--    in_transit, transfer harus diselesaikan (received), tidak bisa
--    dibatalkan.
-- 6. Indeks (warehouse_to_id, status) dipakai layar gudang tujuan untuk daftar
--    kiriman yang masih in_transit.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
