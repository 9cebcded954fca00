-- ============================================================================
-- SALES ORDER TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Pesanan penjualan (Sales Order) dari customer: header berisi
--              customer, quotation asal, gudang pengirim, mata uang, termin
--              dan total; item berisi produk, qty, harga, diskon, PPN dan qty
--              yang sudah dikirim per baris.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel sales_order dan
--              sales_order_item dan diam-diam menghapus foreign key (dan view)
--              tabel lain yang merujuk ke keduanya: di katalog ini 3 foreign
--              key, di tabel delivery_order, delivery_order_item,
--              sales_invoice. Skrip ini tidak membuatnya kembali. Di database
--              berisi data, jangan jalankan ulang skrip ini; ubah tabel dengan
--              ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master customer, warehouse, product dan uom serta template
-- quotation harus sudah ada sebelum script ini dijalankan; sales_order dibuat
-- sebelum sales_order_item. Urutan insert: header sales_order lebih dulu, lalu
-- baris sales_order_item.
--
-- Menghapus sales_order ikut menghapus semua itemnya (CASCADE). Customer,
-- quotation, warehouse, product dan uom yang sudah dipakai pesanan tidak bisa
-- dihapus (RESTRICT); master dinonaktifkan, pesanan dibatalkan lewat status.
-- quotation_id boleh kosong untuk pesanan tanpa penawaran (repeat order, order
-- lewat telepon). currency_code disimpan sebagai kode dari master currency
-- tanpa foreign key, sama seperti di quotation. Template delivery_order dan
-- sales_invoice merujuk ke tabel ini, jadi jalankan script ini lebih dulu.
--
-- Relasi sales_order:
--   customer_id → customer.customer_id (RESTRICT, NOT NULL)
--   quotation_id → quotation.quotation_id (RESTRICT, nullable)
--   warehouse_id → warehouse.warehouse_id (RESTRICT, NOT NULL)
--
-- Relasi sales_order_item:
--   sales_order_id → sales_order.sales_order_id (CASCADE, NOT NULL)
--   product_id → product.product_id (RESTRICT, NOT NULL)
--   uom_id → uom.uom_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS sales_order_item CASCADE;
DROP TABLE IF EXISTS sales_order CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: sales_order (HEADER)
-- Description: Header pesanan penjualan dari customer
-- ----------------------------------------------------------------------------
CREATE TABLE sales_order (
    sales_order_id     VARCHAR(36) PRIMARY KEY,
    order_number       VARCHAR(20) NOT NULL,
    order_date         DATE NOT NULL DEFAULT CURRENT_DATE,
    expected_date      DATE,
    customer_id        VARCHAR(36) NOT NULL,
    quotation_id       VARCHAR(36),
    warehouse_id       VARCHAR(36) NOT NULL,
    customer_po_number VARCHAR(50),
    shipping_address   VARCHAR(255),
    currency_code      VARCHAR(10) NOT NULL DEFAULT 'IDR',
    exchange_rate      NUMERIC(15,4) NOT NULL DEFAULT 1,
    payment_term_days  INTEGER NOT NULL DEFAULT 30,
    subtotal           NUMERIC(15,2) NOT NULL DEFAULT 0,
    discount_amount    NUMERIC(15,2) NOT NULL DEFAULT 0,
    tax_amount         NUMERIC(15,2) NOT NULL DEFAULT 0,
    total_amount       NUMERIC(15,2) NOT NULL DEFAULT 0,
    status             VARCHAR(20) NOT NULL DEFAULT 'draft',
    notes              VARCHAR(255),
    created_at         TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by         VARCHAR(70),
    updated_at         TIMESTAMP,
    updated_by         VARCHAR(70),

    CONSTRAINT uq_sales_order_number UNIQUE (order_number),
    CONSTRAINT chk_sales_order_exchange_rate CHECK (exchange_rate > 0),
    CONSTRAINT chk_sales_order_payment_term CHECK (payment_term_days >= 0),
    CONSTRAINT chk_sales_order_total_amount CHECK (total_amount >= 0),
    CONSTRAINT chk_sales_order_status CHECK (status IN ('draft', 'confirmed', 'processing', 'shipped', 'completed', 'cancelled')),

    CONSTRAINT fk_sales_order_customer FOREIGN KEY (customer_id)
        REFERENCES customer(customer_id) ON DELETE RESTRICT,
    CONSTRAINT fk_sales_order_quotation FOREIGN KEY (quotation_id)
        REFERENCES quotation(quotation_id) ON DELETE RESTRICT,
    CONSTRAINT fk_sales_order_warehouse FOREIGN KEY (warehouse_id)
        REFERENCES warehouse(warehouse_id) ON DELETE RESTRICT
);

CREATE INDEX idx_sales_order_customer_status ON sales_order(customer_id, status);
CREATE INDEX idx_sales_order_quotation ON sales_order(quotation_id);
CREATE INDEX idx_sales_order_warehouse ON sales_order(warehouse_id);
CREATE INDEX idx_sales_order_date ON sales_order(order_date);
CREATE INDEX idx_sales_order_expected_date ON sales_order(expected_date);
CREATE INDEX idx_sales_order_status ON sales_order(status);

-- ----------------------------------------------------------------------------
-- Table: sales_order_item (DETAIL)
-- Description: Baris produk yang dipesan dalam satu sales order
-- ----------------------------------------------------------------------------
CREATE TABLE sales_order_item (
    sales_order_item_id VARCHAR(36) PRIMARY KEY,
    sales_order_id      VARCHAR(36) NOT NULL,
    line_no             INTEGER NOT NULL,
    product_id          VARCHAR(36) NOT NULL,
    description         VARCHAR(255),
    quantity            NUMERIC(15,2) NOT NULL,
    uom_id              VARCHAR(36) NOT NULL,
    unit_price          NUMERIC(15,2) NOT NULL DEFAULT 0,
    discount_percent    NUMERIC(5,2) NOT NULL DEFAULT 0,
    tax_percent         NUMERIC(5,2) NOT NULL DEFAULT 0,
    line_total          NUMERIC(15,2) NOT NULL DEFAULT 0,
    delivered_quantity  NUMERIC(15,2) NOT NULL DEFAULT 0,
    created_at          TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by          VARCHAR(70),
    updated_at          TIMESTAMP,
    updated_by          VARCHAR(70),

    CONSTRAINT uq_sales_order_item_line UNIQUE (sales_order_id, line_no),
    CONSTRAINT chk_sales_order_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_sales_order_item_quantity CHECK (quantity > 0),
    CONSTRAINT chk_sales_order_item_unit_price CHECK (unit_price >= 0),
    CONSTRAINT chk_sales_order_item_discount CHECK (discount_percent >= 0 AND discount_percent <= 100),
    CONSTRAINT chk_sales_order_item_delivered_quantity CHECK (delivered_quantity >= 0),

    CONSTRAINT fk_sales_order_item_header FOREIGN KEY (sales_order_id)
        REFERENCES sales_order(sales_order_id) ON DELETE CASCADE,
    CONSTRAINT fk_sales_order_item_product FOREIGN KEY (product_id)
        REFERENCES product(product_id) ON DELETE RESTRICT,
    CONSTRAINT fk_sales_order_item_uom FOREIGN KEY (uom_id)
        REFERENCES uom(uom_id) ON DELETE RESTRICT
);

CREATE INDEX idx_sales_order_item_product ON sales_order_item(product_id);
CREATE INDEX idx_sales_order_item_uom ON sales_order_item(uom_id);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama sales_order:
--   order_number           : nomor pesanan, format SO-YYYYMM-NNNN, unik;
--                            diberikan saat pesanan pertama kali disimpan
--   order_date             : tanggal pesanan diterima dari customer (default
--                            hari ini)
--   expected_date          : tanggal kirim yang dijanjikan ke customer; kosong
--                            bila belum disepakati
--   customer_id            : customer pemesan; limit kredit dan termin diambil
--                            dari master customer
--   quotation_id           : penawaran asal bila pesanan lahir dari quotation
--                            accepted; kosong untuk pesanan langsung
--   warehouse_id           : gudang yang menyiapkan dan mengirim barang; stok
--                            direservasi di sini
--   customer_po_number     : nomor PO dari customer; wajib dicantumkan di
--                            faktur untuk customer korporat
--   shipping_address       : alamat kirim bila berbeda dari alamat utama
--                            customer
--   currency_code          : mata uang pesanan (kode dari master currency);
--                            exchange_rate = kurs ke IDR pada order_date
--   payment_term_days      : termin pembayaran dalam hari; disalin dari
--                            customer, boleh diubah per pesanan
--   subtotal               : jumlah line_total semua item
--   discount_amount        : diskon tambahan di level header (nominal)
--   tax_amount             : PPN atas (subtotal - discount_amount)
--   total_amount           : subtotal - discount_amount + tax_amount
--
-- Penjelasan kolom utama sales_order_item:
--   quantity, uom_id   : jumlah dan satuan yang dipesan; boleh BOX walau
--                        satuan dasar produk PCS
--   unit_price         : harga per satuan uom_id, sebelum diskon dan pajak;
--                        disalin dari quotation atau daftar harga
--   discount_percent   : diskon baris dalam persen (0 - 100)
--   tax_percent        : tarif PPN yang berlaku saat pesanan (11.00)
--   line_total         : quantity x unit_price x (1 - discount_percent / 100)
--   delivered_quantity : jumlah yang sudah dikirim lewat delivery_order
--                        berstatus shipped atau delivered; sisa kirim =
--                        quantity - delivered_quantity
--
-- Status workflow (header):
--   draft      → masih disusun sales; item dan harga boleh diubah, pesanan
--                boleh dihapus
--   confirmed  → dikonfirmasi setelah cek limit kredit; stok direservasi di
--                warehouse_id
--   processing → gudang sudah mulai picking atau sebagian barang sudah dikirim
--   shipped    → semua baris terkirim (delivered_quantity = quantity)
--   completed  → semua barang terkirim dan seluruh nilai pesanan sudah
--                difakturkan
--   cancelled  → dibatalkan sebelum ada pengiriman; reservasi stok dilepas
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   customer  : CUST-0001, CUST-0002, CUST-0003, CUST-0004
--   quotation : QUO-202605-0001 (accepted, dari template quotation)
--   warehouse : WH-JKT-01, WH-JKT-02, WH-SBY-01
--   product   : SKU-ATK-0001, SKU-ATK-0002, SKU-ELK-0001, SKU-ELK-0002,
--               SKU-MKN-0001, SKU-FRN-0001
--   uom       : PCS, BOX
--   currency  : IDR (ditulis sebagai kode di currency_code, tanpa foreign key)
--
-- Tabel referensi contoh data (sales_order):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +----------------+------------+-----------+-----------------+-----------+------------+-----------------+------------+--------------+------------+
-- | order_number   | order_date | customer  | quotation       | warehouse | subtotal   | discount_amount | tax_amount | total_amount | status     |
-- +----------------+------------+-----------+-----------------+-----------+------------+-----------------+------------+--------------+------------+
-- | SO-202605-0001 | 2026-05-06 | CUST-0001 | QUO-202605-0001 | WH-JKT-01 | 7247500.00 |            0.00 |  797225.00 |   8044725.00 | completed  |
-- | SO-202605-0002 | 2026-05-13 | CUST-0002 | (kosong)        | WH-SBY-01 | 3670000.00 |            0.00 |  403700.00 |   4073700.00 | processing |
-- | SO-202605-0003 | 2026-05-15 | CUST-0004 | (kosong)        | WH-JKT-01 | 2137500.00 |        37500.00 |  231000.00 |   2331000.00 | shipped    |
-- | SO-202605-0004 | 2026-05-20 | CUST-0003 | (kosong)        | WH-JKT-02 | 1850000.00 |            0.00 |  203500.00 |   2053500.00 | draft      |
-- | SO-202605-0005 | 2026-05-08 | CUST-0001 | (kosong)        | WH-JKT-01 |  925000.00 |            0.00 |  101750.00 |   1026750.00 | cancelled  |
-- | SO-202605-0006 | 2026-05-21 | CUST-0002 | (kosong)        | WH-SBY-01 | 1110000.00 |            0.00 |  122100.00 |   1232100.00 | confirmed  |
-- +----------------+------------+-----------+-----------------+-----------+------------+-----------------+------------+--------------+------------+
--
-- Tabel referensi contoh data (sales_order_item):
--
-- +----------------+---------+--------------+----------+-----+------------+------------------+------------+--------------------+
-- | sales_order    | line_no | product      | quantity | uom | unit_price | discount_percent | line_total | delivered_quantity |
-- +----------------+---------+--------------+----------+-----+------------+------------------+------------+--------------------+
-- | SO-202605-0001 |       1 | SKU-ATK-0001 |    20.00 | BOX |  250000.00 |             5.00 | 4750000.00 |              20.00 |
-- | SO-202605-0001 |       2 | SKU-ELK-0001 |    15.00 | PCS |  185000.00 |            10.00 | 2497500.00 |              15.00 |
-- | SO-202605-0002 |       1 | SKU-MKN-0001 |    48.00 | PCS |   65000.00 |             0.00 | 3120000.00 |              48.00 |
-- | SO-202605-0002 |       2 | SKU-ATK-0002 |     5.00 | BOX |  110000.00 |             0.00 |  550000.00 |               0.00 |
-- | SO-202605-0003 |       1 | SKU-ELK-0002 |    10.00 | PCS |  225000.00 |             5.00 | 2137500.00 |              10.00 |
-- | SO-202605-0004 |       1 | SKU-FRN-0001 |     1.00 | PCS | 1850000.00 |             0.00 | 1850000.00 |               0.00 |
-- | SO-202605-0005 |       1 | SKU-ELK-0001 |     5.00 | PCS |  185000.00 |             0.00 |  925000.00 |               0.00 |
-- | SO-202605-0006 |       1 | SKU-ELK-0001 |     6.00 | PCS |  185000.00 |             0.00 | 1110000.00 |               0.00 |
-- +----------------+---------+--------------+----------+-----+------------+------------------+------------+--------------------+
--
-- Semua baris memakai tax_percent 11.00 (PPN 11%).
--
-- Alur dokumen: SO-202605-0001 dibuat dari QUO-202605-0001 dengan item, harga
-- dan diskon yang sama, dikirim lewat DO-202605-0001 dan ditagih dengan
-- INV-202605-0001. SO-202605-0002 baru terkirim sebagian (DO-202605-0002 untuk
-- kopi, pulpen menunggu DO-202605-0004), karena itu statusnya processing.
--
-- Perhitungan SO-202605-0001: subtotal 4750000.00 + 2497500.00 = 7247500.00;
-- PPN 11% x 7247500.00 = 797225.00; total_amount = 8044725.00.
-- Perhitungan SO-202605-0003: line_total 10 x 225000.00 x 95% = 2137500.00;
-- diskon header 37500.00 sehingga DPP = 2100000.00; PPN 11% = 231000.00;
-- total_amount = 2331000.00.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. subtotal, tax_amount dan total_amount adalah nilai turunan dari item;
--    hitung ulang di aplikasi (atau trigger) dalam satu transaksi database
--    setiap kali item berubah.
-- 2. Saat konversi dari quotation, salin item, harga, diskon dan tax_percent
--    apa adanya lalu isi quotation_id; satu quotation sebaiknya hanya menjadi
--    satu sales order.
-- 3. Cek limit kredit sebelum confirmed: total piutang terbuka customer
--    ditambah total_amount pesanan tidak boleh melebihi limit kredit di master
--    customer.
-- 4. delivered_quantity diperbarui saat delivery_order berpindah ke shipped;
--    aturan delivered_quantity <= quantity tidak bisa ditulis sebagai CHECK
--    satu kolom, validasi di aplikasi. Status header dihitung dari sisa kirim
--    semua baris.
-- 5. Hapus sales_order hanya selama status draft; item ikut terhapus karena
--    fk_sales_order_item_header memakai ON DELETE CASCADE. Setelah confirmed,
--    batalkan dengan status cancelled dan lepaskan reservasi stok.
-- 6. expected_date >= order_date divalidasi di aplikasi; indeksnya
--    melayani rencana kirim, dan (customer_id, status) daftar pesanan terbuka
--    per customer.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
