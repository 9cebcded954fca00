-- ============================================================================
-- DELIVERY ORDER TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Surat jalan (Delivery Order) untuk pengiriman barang
--              berdasarkan Sales Order: header berisi gudang asal, alamat dan
--              penerima, cara kirim, kendaraan atau kurir dan waktu
--              kirim/terima; item berisi produk, qty dan batch per baris sales
--              order.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel delivery_order dan
--              delivery_order_item dan diam-diam menghapus foreign key (dan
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
-- Urutan pembuatan: master warehouse, product dan uom serta template
-- sales_order (dengan sales_order_item) harus sudah ada sebelum script ini
-- dijalankan; delivery_order dibuat sebelum delivery_order_item. Urutan
-- insert: header delivery_order lebih dulu, lalu barisnya.
--
-- Menghapus delivery_order ikut menghapus semua itemnya (CASCADE). Sales
-- order, gudang, produk dan satuan yang sudah dipakai surat jalan tidak bisa
-- dihapus (RESTRICT). Customer tidak disimpan di sini: customer diambil lewat
-- sales_order.customer_id, sehingga satu surat jalan selalu milik satu
-- customer. sales_order_item_id boleh kosong untuk barang tambahan yang tidak
-- ada di pesanan (bonus, sampel); baris seperti itu tidak menambah
-- delivered_quantity.
--
-- Relasi delivery_order:
--   sales_order_id → sales_order.sales_order_id (RESTRICT, NOT NULL)
--   warehouse_id → warehouse.warehouse_id (RESTRICT, NOT NULL)
--
-- Relasi delivery_order_item:
--   delivery_order_id → delivery_order.delivery_order_id (CASCADE, NOT NULL)
--   sales_order_item_id → sales_order_item.sales_order_item_id (RESTRICT, nullable)
--   product_id → product.product_id (RESTRICT, NOT NULL)
--   uom_id → uom.uom_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS delivery_order_item CASCADE;
DROP TABLE IF EXISTS delivery_order CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: delivery_order (HEADER)
-- Description: Header surat jalan pengiriman barang ke customer
-- ----------------------------------------------------------------------------
CREATE TABLE delivery_order (
    delivery_order_id VARCHAR(36) PRIMARY KEY,
    delivery_number   VARCHAR(20) NOT NULL,
    delivery_date     DATE NOT NULL DEFAULT CURRENT_DATE,
    sales_order_id    VARCHAR(36) NOT NULL,
    warehouse_id      VARCHAR(36) NOT NULL,
    shipping_address  VARCHAR(255) NOT NULL,
    recipient_name    VARCHAR(100),
    recipient_phone   VARCHAR(20),
    delivery_method   VARCHAR(20) NOT NULL DEFAULT 'own_fleet',
    courier_name      VARCHAR(50),
    vehicle_number    VARCHAR(20),
    tracking_number   VARCHAR(50),
    shipped_at        TIMESTAMP,
    delivered_at      TIMESTAMP,
    status            VARCHAR(20) NOT NULL DEFAULT 'draft',
    notes             VARCHAR(255),
    created_at        TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by        VARCHAR(70),
    updated_at        TIMESTAMP,
    updated_by        VARCHAR(70),

    CONSTRAINT uq_delivery_order_number UNIQUE (delivery_number),
    CONSTRAINT chk_delivery_order_delivery_method CHECK (delivery_method IN ('own_fleet', 'courier', 'customer_pickup')),
    CONSTRAINT chk_delivery_order_status CHECK (status IN ('draft', 'picked', 'shipped', 'delivered', 'cancelled')),

    CONSTRAINT fk_delivery_order_sales_order FOREIGN KEY (sales_order_id)
        REFERENCES sales_order(sales_order_id) ON DELETE RESTRICT,
    CONSTRAINT fk_delivery_order_warehouse FOREIGN KEY (warehouse_id)
        REFERENCES warehouse(warehouse_id) ON DELETE RESTRICT
);

CREATE INDEX idx_delivery_order_sales_order ON delivery_order(sales_order_id);
CREATE INDEX idx_delivery_order_warehouse_status ON delivery_order(warehouse_id, status);
CREATE INDEX idx_delivery_order_date ON delivery_order(delivery_date);
CREATE INDEX idx_delivery_order_status ON delivery_order(status);
CREATE INDEX idx_delivery_order_tracking ON delivery_order(tracking_number);

-- ----------------------------------------------------------------------------
-- Table: delivery_order_item (DETAIL)
-- Description: Barang yang dikirim dalam satu surat jalan
-- ----------------------------------------------------------------------------
CREATE TABLE delivery_order_item (
    delivery_order_item_id VARCHAR(36) PRIMARY KEY,
    delivery_order_id      VARCHAR(36) NOT NULL,
    line_no                INTEGER NOT NULL,
    sales_order_item_id    VARCHAR(36),
    product_id             VARCHAR(36) NOT NULL,
    quantity               NUMERIC(15,2) NOT NULL,
    uom_id                 VARCHAR(36) NOT NULL,
    conversion_factor      NUMERIC(15,4) NOT NULL DEFAULT 1,
    batch_number           VARCHAR(50),
    notes                  VARCHAR(255),
    created_at             TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by             VARCHAR(70),
    updated_at             TIMESTAMP,
    updated_by             VARCHAR(70),

    CONSTRAINT uq_delivery_order_item_line UNIQUE (delivery_order_id, line_no),
    CONSTRAINT chk_delivery_order_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_delivery_order_item_quantity CHECK (quantity > 0),
    CONSTRAINT chk_delivery_order_item_conversion_factor CHECK (conversion_factor > 0),

    CONSTRAINT fk_delivery_order_item_header FOREIGN KEY (delivery_order_id)
        REFERENCES delivery_order(delivery_order_id) ON DELETE CASCADE,
    CONSTRAINT fk_delivery_order_item_sales_order_item FOREIGN KEY (sales_order_item_id)
        REFERENCES sales_order_item(sales_order_item_id) ON DELETE RESTRICT,
    CONSTRAINT fk_delivery_order_item_product FOREIGN KEY (product_id)
        REFERENCES product(product_id) ON DELETE RESTRICT,
    CONSTRAINT fk_delivery_order_item_uom FOREIGN KEY (uom_id)
        REFERENCES uom(uom_id) ON DELETE RESTRICT
);

CREATE INDEX idx_delivery_order_item_sales_order_item ON delivery_order_item(sales_order_item_id);
CREATE INDEX idx_delivery_order_item_product ON delivery_order_item(product_id);
CREATE INDEX idx_delivery_order_item_uom ON delivery_order_item(uom_id);
CREATE INDEX idx_delivery_order_item_batch ON delivery_order_item(batch_number);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama delivery_order:
--   delivery_number  : nomor surat jalan, format DO-YYYYMM-NNNN, unik; dicetak
--                      di dokumen yang dibawa sopir atau kurir
--   sales_order_id   : pesanan yang dipenuhi; satu sales order boleh punya
--                      beberapa surat jalan (kirim bertahap)
--   warehouse_id     : gudang asal barang; biasanya sama dengan
--                      sales_order.warehouse_id
--   shipping_address : alamat tujuan, disalin dari sales order atau master
--                      customer dan boleh disesuaikan
--   recipient_name   : nama penerima yang diharapkan; recipient_phone untuk
--                      dihubungi kurir
--   delivery_method  : own_fleet (armada sendiri), courier (ekspedisi) atau
--                      customer_pickup (diambil customer di gudang)
--   courier_name     : nama ekspedisi bila delivery_method = courier
--   vehicle_number   : nomor polisi kendaraan armada sendiri
--   tracking_number  : nomor resi ekspedisi; diindeks untuk pelacakan
--   shipped_at       : waktu barang keluar gudang (WIB); diisi saat status
--                      shipped
--   delivered_at     : waktu barang diterima customer menurut tanda terima
--                      (POD)
--
-- Penjelasan kolom utama delivery_order_item:
--   sales_order_item_id : baris pesanan yang dipenuhi; kosong untuk barang di
--                         luar pesanan
--   quantity, uom_id    : jumlah dan satuan yang dikirim; satuan sama dengan
--                         baris pesanan agar sisa kirim mudah dihitung
--   conversion_factor   : isi satu uom_id dalam satuan dasar produk (BOX pulpen
--                         = 12), disalin dari konversi produk saat baris
--                         dibuat; stok berkurang quantity x conversion_factor
--   batch_number        : nomor batch atau lot yang diambil dari rak
--                         (FIFO/FEFO); kosong untuk barang tanpa batch
--
-- Status workflow (header):
--   draft     → dibuat dari sisa kirim sales order; qty masih boleh diubah
--   picked    → barang sudah diambil dari rak dan dikemas; stok belum
--               berkurang
--   shipped   → barang keluar gudang: stok berkurang dan delivered_quantity di
--               sales_order_item bertambah
--   delivered → tanda terima customer kembali; surat jalan siap ditagih
--   cancelled → dibatalkan sebelum shipped; reservasi stok kembali ke sales
--               order
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   sales_order : SO-202605-0001, SO-202605-0002, SO-202605-0003 (dengan
--                 itemnya, dari template sales_order)
--   warehouse   : WH-JKT-01, WH-SBY-01
--   product     : SKU-ATK-0001, SKU-ATK-0002, SKU-ELK-0001, SKU-ELK-0002,
--                 SKU-MKN-0001
--   uom         : PCS, BOX
--
-- Tabel referensi contoh data (delivery_order):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------+---------------+----------------+-----------+-----------------+---------------+-----------------+------------------+-----------+
-- | delivery_number | delivery_date | sales_order    | warehouse | delivery_method | courier_name  | tracking_number | delivered_at     | status    |
-- +-----------------+---------------+----------------+-----------+-----------------+---------------+-----------------+------------------+-----------+
-- | DO-202605-0001  | 2026-05-08    | SO-202605-0001 | WH-JKT-01 | own_fleet       | (kosong)      | (kosong)        | 2026-05-08 15:30 | delivered |
-- | DO-202605-0002  | 2026-05-14    | SO-202605-0002 | WH-SBY-01 | courier         | JNE Trucking  | JT2605140087    | 2026-05-16 10:20 | delivered |
-- | DO-202605-0003  | 2026-05-18    | SO-202605-0003 | WH-JKT-01 | courier         | SiCepat Cargo | SC2605180311    | (kosong)         | shipped   |
-- | DO-202605-0004  | 2026-05-21    | SO-202605-0002 | WH-SBY-01 | own_fleet       | (kosong)      | (kosong)        | (kosong)         | picked    |
-- | DO-202605-0005  | 2026-05-22    | SO-202605-0001 | WH-JKT-01 | customer_pickup | (kosong)      | (kosong)        | (kosong)         | cancelled |
-- +-----------------+---------------+----------------+-----------+-----------------+---------------+-----------------+------------------+-----------+
--
-- Tabel referensi contoh data (delivery_order_item):
-- (sales_order_item ditulis sebagai nomor sales order / line_no)
--
-- +----------------+---------+--------------------+--------------+----------+-----+-------------------+--------------+
-- | delivery_order | line_no | sales_order_item   | product      | quantity | uom | conversion_factor | batch_number |
-- +----------------+---------+--------------------+--------------+----------+-----+-------------------+--------------+
-- | DO-202605-0001 |       1 | SO-202605-0001 / 1 | SKU-ATK-0001 |    20.00 | BOX |            1.0000 | (kosong)     |
-- | DO-202605-0001 |       2 | SO-202605-0001 / 2 | SKU-ELK-0001 |    15.00 | PCS |            1.0000 | (kosong)     |
-- | DO-202605-0002 |       1 | SO-202605-0002 / 1 | SKU-MKN-0001 |    48.00 | PCS |            1.0000 | KPA-260412   |
-- | DO-202605-0003 |       1 | SO-202605-0003 / 1 | SKU-ELK-0002 |    10.00 | PCS |            1.0000 | (kosong)     |
-- | DO-202605-0004 |       1 | SO-202605-0002 / 2 | SKU-ATK-0002 |     5.00 | BOX |           12.0000 | (kosong)     |
-- | DO-202605-0005 |       1 | (kosong)           | SKU-MKN-0001 |     2.00 | PCS |            1.0000 | KPA-260412   |
-- +----------------+---------+--------------------+--------------+----------+-----+-------------------+--------------+
--
-- Alur dokumen: DO-202605-0001 mengirim seluruh SO-202605-0001 dengan mobil
-- box B 9123 KJT dan menjadi dasar INV-202605-0001. SO-202605-0002 dikirim dua
-- kali: kopi lewat DO-202605-0002 (sudah diterima) dan pulpen lewat
-- DO-202605-0004 (sedang dikemas). DO-202605-0005 adalah kiriman sampel kopi
-- di luar pesanan (sales_order_item kosong) yang dibatalkan karena customer
-- tidak jadi datang.
--
-- Sisa kirim SO-202605-0002 baris 2 = 5.00 - 0.00 = 5.00 BOX sampai
-- DO-202605-0004 berstatus shipped; setelah itu sales order menjadi shipped
-- dan stok pulpen di WH-SBY-01 berkurang 5.00 x 12.0000 = 60 PCS, satuan
-- dasar SKU-ATK-0002.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Stok berkurang saat status berpindah ke shipped, bukan saat draft atau
--    picked; pada transisi itu aplikasi mencatat mutasi stok keluar dan
--    menambah delivered_quantity di sales_order_item dalam satu transaksi
--    database.
-- 2. Jumlah quantity semua surat jalan aktif untuk satu sales_order_item tidak
--    boleh melebihi quantity pesanan; aturan lintas tabel ini divalidasi di
--    aplikasi dengan mengunci baris pesanan (SELECT ... FOR UPDATE).
-- 3. Hapus delivery_order hanya selama draft; item ikut terhapus karena
--    fk_delivery_order_item_header memakai ON DELETE CASCADE. Setelah shipped,
--    koreksi dilakukan dengan sales_return, bukan dengan menghapus atau
--    membatalkan surat jalan.
-- 4. Satu surat jalan hanya untuk satu sales order dan satu gudang; pesanan
--    yang dipenuhi dari dua gudang dipecah menjadi dua surat jalan.
-- 5. Indeks (warehouse_id, status) dipakai layar antrean gudang: daftar surat
--    jalan draft dan picked per gudang.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
