-- ============================================================================
-- PRODUCT TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master produk/SKU untuk penjualan, pembelian, stok dan
--              produksi: kategori, merek, satuan dasar, jenis produk, harga
--              pokok, harga jual, kode pajak, barcode dan stok minimum.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel product dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              product: di katalog ini 19 foreign key, di tabel
--              quotation_item, sales_order_item, delivery_order_item,
--              sales_invoice_item, sales_return_item, purchase_order_item,
--              goods_receipt_item, purchase_invoice_item,
--              purchase_return_item, stock_inbound_item, stock_outbound_item,
--              stock_transfer_item, stock_adjustment_item, bill_of_materials,
--              bom_item, production_order_item, quality_check,
--              pos_transaction_item, promo_campaign_item. Skrip ini tidak
--              membuatnya kembali. Di database berisi data, jangan jalankan
--              ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master category, brand dan uom harus sudah ada sebelum
-- script ini dijalankan (category.sql, brand.sql, uom.sql).
-- Urutan insert: seed category, brand dan uom lebih dulu, lalu product.
-- Semua foreign key memakai ON DELETE RESTRICT: kategori, merek atau satuan
-- yang masih dipakai produk tidak bisa dihapus; nonaktifkan dengan
-- is_active = FALSE. Sebaliknya product dipakai hampir semua transaksi
-- (quotation_item, sales_order_item, stock_inbound_item, bom_item, ...),
-- jadi produk yang pernah bertransaksi juga tidak bisa dihapus.
-- Satuan dasar disimpan di base_uom_id (referensi manifest menyebutnya
-- uom_id → uom.uom_id). tax_code disimpan sebagai kode master tax (PPN12)
-- tanpa foreign key, agar tarif bisa diganti tanpa mengubah produk.
--
-- Relasi:
--   category_id → category.category_id (RESTRICT, NOT NULL)
--   brand_id → brand.brand_id (RESTRICT, nullable)
--   base_uom_id → uom.uom_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS product CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: product
-- Description: Barang dan jasa yang dibeli, disimpan, diproduksi atau dijual
-- ----------------------------------------------------------------------------
CREATE TABLE product (
    product_id     VARCHAR(36) PRIMARY KEY,
    sku            VARCHAR(20) NOT NULL,
    barcode        VARCHAR(20),
    product_name   VARCHAR(100) NOT NULL,
    description    VARCHAR(255),
    category_id    VARCHAR(36) NOT NULL,
    brand_id       VARCHAR(36),
    base_uom_id    VARCHAR(36) NOT NULL,
    product_type   VARCHAR(20) NOT NULL DEFAULT 'merchandise',
    cost_price     NUMERIC(15,2) NOT NULL DEFAULT 0,
    selling_price  NUMERIC(15,2) NOT NULL DEFAULT 0,
    tax_code       VARCHAR(20),
    min_stock      NUMERIC(15,2) NOT NULL DEFAULT 0,
    reorder_qty    NUMERIC(15,2) NOT NULL DEFAULT 0,
    weight_gram    INTEGER,
    is_sellable    BOOLEAN NOT NULL DEFAULT TRUE,
    is_purchasable BOOLEAN NOT NULL DEFAULT TRUE,
    image_url      VARCHAR(255),
    is_active      BOOLEAN NOT NULL DEFAULT TRUE,
    created_at     TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by     VARCHAR(70),
    updated_at     TIMESTAMP,
    updated_by     VARCHAR(70),

    CONSTRAINT uq_product_sku UNIQUE (sku),
    CONSTRAINT uq_product_barcode UNIQUE (barcode),
    CONSTRAINT chk_product_type CHECK (product_type IN ('merchandise', 'finished_good', 'raw_material', 'service')),
    CONSTRAINT chk_product_cost_price CHECK (cost_price >= 0),
    CONSTRAINT chk_product_selling_price CHECK (selling_price >= 0),
    CONSTRAINT chk_product_min_stock CHECK (min_stock >= 0),
    CONSTRAINT chk_product_reorder_qty CHECK (reorder_qty >= 0),

    CONSTRAINT fk_product_category FOREIGN KEY (category_id)
        REFERENCES category(category_id) ON DELETE RESTRICT,
    CONSTRAINT fk_product_brand FOREIGN KEY (brand_id)
        REFERENCES brand(brand_id) ON DELETE RESTRICT,
    CONSTRAINT fk_product_base_uom FOREIGN KEY (base_uom_id)
        REFERENCES uom(uom_id) ON DELETE RESTRICT
);

CREATE INDEX idx_product_category ON product(category_id);
CREATE INDEX idx_product_brand ON product(brand_id);
CREATE INDEX idx_product_base_uom ON product(base_uom_id);
CREATE INDEX idx_product_name ON product(product_name);
CREATE INDEX idx_product_type ON product(product_type);
CREATE INDEX idx_product_updated_at ON product(updated_at);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   sku            : Stock Keeping Unit, kode produk yang unik dan tidak
--                    berubah, format SKU-<KATEGORI>-NNNN (SKU-ATK-0001)
--   barcode        : EAN-13 atau kode internal untuk scanner POS dan gudang;
--                    unik bila diisi, boleh kosong (bahan baku tanpa label)
--   category_id    : kategori produk (wajib), dasar laporan penjualan per
--                    kategori dan promo per kategori
--   brand_id       : merek; kosong untuk barang tanpa merek (bahan baku curah)
--   base_uom_id    : satuan dasar: satuan stok dan satuan harga di master;
--                    transaksi dalam satuan lain dikonversi ke satuan ini
--   product_type   : merchandise (barang dagang, beli-jual), finished_good
--                    (barang jadi hasil produksi), raw_material (bahan baku),
--                    service (jasa, tanpa stok)
--   cost_price     : harga pokok per satuan dasar; untuk barang dagang dan
--                    bahan baku diperbarui dari pembelian (rata-rata
--                    tertimbang), untuk barang jadi berupa standard cost BOM
--   selling_price  : harga jual normal per satuan dasar, sebelum diskon dan
--                    sebelum PPN; 0 untuk produk yang tidak dijual
--   tax_code       : kode pajak default saat produk masuk ke faktur (PPN12)
--   min_stock      : batas stok minimum per gudang; di bawahnya muncul
--                    peringatan reorder
--   reorder_qty    : usulan qty pembelian atau produksi saat stok di bawah
--                    min_stock, dalam satuan dasar
--   weight_gram    : berat per satuan dasar, untuk ongkos kirim e-commerce
--   is_sellable    : boleh dipilih di quotation, sales order dan POS
--   is_purchasable : boleh dipilih di purchase order
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   category : CAT-ATK, CAT-ELK, CAT-FRN, CAT-RM, CAT-MKN
--   brand    : BRD-NSP, BRD-MTJ, BRD-KJM
--   uom      : PCS, BOX, KG, LTR
--   tax      : PPN12 (ditulis sebagai kode di tax_code, tanpa foreign key)
--
-- Tabel referensi contoh data:
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +--------------+-------------------------+----------+----------+----------+---------------+------------+---------------+-----------+
-- | sku          | product_name            | category | brand    | base_uom | product_type  | cost_price | selling_price | min_stock |
-- +--------------+-------------------------+----------+----------+----------+---------------+------------+---------------+-----------+
-- | SKU-ATK-0001 | Kertas HVS A4 80gsm     | CAT-ATK  | BRD-NSP  | BOX      | merchandise   |  215000.00 |     250000.00 |     20.00 |
-- | SKU-ATK-0002 | Pulpen Gel Hitam 0.5mm  | CAT-ATK  | BRD-NSP  | PCS      | merchandise   |    7500.00 |      10000.00 |    144.00 |
-- | SKU-ELK-0001 | Mouse Wireless          | CAT-ELK  | BRD-MTJ  | PCS      | merchandise   |  140000.00 |     185000.00 |     10.00 |
-- | SKU-ELK-0002 | Keyboard USB            | CAT-ELK  | BRD-MTJ  | PCS      | merchandise   |  170000.00 |     225000.00 |     10.00 |
-- | SKU-MKN-0001 | Kopi Bubuk Arabika 250g | CAT-MKN  | (kosong) | PCS      | merchandise   |   48000.00 |      65000.00 |     24.00 |
-- | SKU-FRN-0001 | Meja Kerja Kayu 120cm   | CAT-FRN  | BRD-KJM  | PCS      | finished_good | 1250000.00 |    1850000.00 |      5.00 |
-- | SKU-RM-0001  | Papan Kayu Jati 2m      | CAT-RM   | (kosong) | PCS      | raw_material  |  350000.00 |          0.00 |     40.00 |
-- | SKU-RM-0002  | Sekrup Kayu 4cm         | CAT-RM   | (kosong) | KG       | raw_material  |   60000.00 |          0.00 |      5.00 |
-- | SKU-RM-0003  | Pernis Kayu             | CAT-RM   | (kosong) | LTR      | raw_material  |   95000.00 |          0.00 |     10.00 |
-- +--------------+-------------------------+----------+----------+----------+---------------+------------+---------------+-----------+
--
-- Tabel referensi contoh data (lanjutan, kolom lain dari baris yang sama):
--
-- +--------------+---------------+-------------+-------------+----------------+
-- | sku          | barcode       | reorder_qty | is_sellable | is_purchasable |
-- +--------------+---------------+-------------+-------------+----------------+
-- | SKU-ATK-0001 | 8991234500010 |       50.00 | true        | true           |
-- | SKU-ATK-0002 | 8991234500027 |      288.00 | true        | true           |
-- | SKU-ELK-0001 | 8991234501017 |       20.00 | true        | true           |
-- | SKU-ELK-0002 | 8991234501024 |       20.00 | true        | true           |
-- | SKU-MKN-0001 | 8991234502014 |       48.00 | true        | true           |
-- | SKU-FRN-0001 | 8991234503011 |       10.00 | true        | false          |
-- | SKU-RM-0001  | (kosong)      |       80.00 | false       | true           |
-- | SKU-RM-0002  | (kosong)      |       10.00 | false       | true           |
-- | SKU-RM-0003  | (kosong)      |       20.00 | false       | true           |
-- +--------------+---------------+-------------+-------------+----------------+
--
-- SKU-ATK-0001 bersatuan dasar BOX (1 BOX = 5 rim), jadi harga 250000.00 dan
-- stok dihitung per BOX. SKU-ATK-0002 bersatuan dasar PCS seharga 10000.00
-- dan dijual juga per BOX isi 12 seharga 110000.00 (harga per satuan lain
-- disimpan di tabel harga/konversi per produk, bukan di tabel ini).
-- SKU-FRN-0001 adalah barang jadi: is_purchasable = false karena diproduksi
-- sendiri dari SKU-RM-0001, SKU-RM-0002 dan SKU-RM-0003 (lihat
-- bill_of_materials); cost_price-nya standard cost hasil BOM.
-- Margin kotor SKU-ELK-0001: 185000.00 - 140000.00 = 45000.00 (24.32%).
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Stok TIDAK disimpan di tabel product: saldo stok per gudang dihitung
--    dari mutasi (goods_receipt, delivery_order, stock_inbound,
--    stock_outbound, stock_transfer, stock_adjustment, pos_transaction, ...)
--    sebagai jumlah quantity x conversion_factor barisnya, dalam satuan
--    dasar, atau disimpan di tabel saldo per (product_id, warehouse_id) yang
--    diperbarui dalam transaksi database yang sama dengan mutasinya.
-- 2. selling_price dan cost_price di master hanya nilai default. Dokumen
--    transaksi menyalin harga ke barisnya (unit_price), sehingga perubahan
--    harga master tidak mengubah dokumen lama. Simpan riwayat harga di tabel
--    terpisah bila perlu audit perubahan harga.
-- 3. Harga disimpan sebelum PPN. PPN dihitung di dokumen dari tax_code;
--    struk POS yang menampilkan harga termasuk PPN menghitungnya saat cetak.
-- 4. uq_product_barcode mengizinkan banyak baris dengan barcode NULL
--    (PostgreSQL menganggap NULL berbeda satu sama lain), jadi bahan baku
--    tanpa barcode tidak bentrok.
-- 5. Produk service tidak punya stok: aplikasi melewati pengecekan stok dan
--    min_stock untuk product_type = 'service' (satuan JAM atau PCS).
-- 6. Mengganti base_uom_id setelah ada stok mengacaukan saldo; kunci kolom
--    ini di aplikasi begitu produk pernah bertransaksi.
-- 7. idx_product_updated_at melayani sinkronisasi katalog ke terminal POS
--    dan marketplace: ambil produk dengan updated_at setelah sinkronisasi
--    terakhir. updated_at tidak punya default, jadi aplikasi wajib mengisinya
--    juga saat INSERT (sama dengan created_at), bukan hanya saat update:
--    produk baru dengan updated_at NULL tidak pernah lolos perbandingan itu.
--    Data lama diperbaiki sekali dengan UPDATE product SET updated_at =
--    created_at WHERE updated_at IS NULL. Transaksi yang lama baru commit
--    bisa membawa updated_at sebelum batas sinkronisasi; ambil ulang dengan
--    jeda (updated_at > batas - 5 menit) dan terapkan di terminal sebagai
--    upsert per sku.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
