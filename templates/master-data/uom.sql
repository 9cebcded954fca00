-- ============================================================================
-- UOM TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master satuan ukur (Unit of Measure) untuk produk, stok dan
--              transaksi: PCS, BOX, KG, LTR, dengan jenis satuan dan jumlah
--              desimal yang boleh dipakai pada qty.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel uom dan diam-diam menghapus
--              foreign key (dan view) tabel lain yang merujuk ke uom: di
--              katalog ini 17 foreign key, di tabel product, quotation_item,
--              sales_order_item, delivery_order_item, sales_invoice_item,
--              sales_return_item, purchase_order_item, goods_receipt_item,
--              purchase_invoice_item, purchase_return_item,
--              stock_inbound_item, stock_outbound_item, stock_transfer_item,
--              stock_adjustment_item, bom_item, production_order_item,
--              pos_transaction_item. Skrip ini tidak membuatnya kembali. Di
--              database berisi data, jangan jalankan ulang skrip ini; ubah
--              tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS uom CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: uom
-- Description: Daftar satuan ukur yang dipakai product dan baris transaksi
-- ----------------------------------------------------------------------------
CREATE TABLE uom (
    uom_id         VARCHAR(36) PRIMARY KEY,
    uom_code       VARCHAR(20) NOT NULL,
    uom_name       VARCHAR(100) NOT NULL,
    uom_type       VARCHAR(20) NOT NULL DEFAULT 'count',
    decimal_places INTEGER NOT NULL DEFAULT 0,
    is_active      BOOLEAN NOT NULL DEFAULT TRUE,
    created_at     TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by     VARCHAR(70),
    updated_at     TIMESTAMP,
    updated_by     VARCHAR(70),

    CONSTRAINT uq_uom_code UNIQUE (uom_code),
    CONSTRAINT chk_uom_type CHECK (uom_type IN ('count', 'weight', 'volume', 'length', 'area', 'time')),
    CONSTRAINT chk_uom_decimal_places CHECK (decimal_places >= 0 AND decimal_places <= 2)
);

CREATE INDEX idx_uom_type ON uom(uom_type);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   uom_code       : kode satuan, unik, huruf besar (PCS, BOX, KG); kode ini
--                    yang tampil di dokumen (PO, surat jalan, faktur)
--   uom_type       : jenis besaran: count (hitungan), weight (berat), volume,
--                    length (panjang), area (luas), time (jam, hari); hanya
--                    satuan sejenis yang boleh dikonversi satu sama lain
--   decimal_places : jumlah desimal qty yang diizinkan: 0 untuk barang yang
--                    dihitung per buah, 2 untuk yang ditimbang atau diukur;
--                    paling banyak 2 karena kolom qty di transaksi bertipe
--                    NUMERIC(15,2)
--   is_active      : FALSE menyembunyikan satuan dari pilihan tanpa merusak
--                    transaksi lama yang sudah memakainya
--
-- Tabel referensi contoh data:
--
-- +----------+----------+----------+----------------+-----------+
-- | uom_code | uom_name | uom_type | decimal_places | is_active |
-- +----------+----------+----------+----------------+-----------+
-- | PCS      | Pieces   | count    |              0 | true      |
-- | BOX      | Box      | count    |              0 | true      |
-- | SET      | Set      | count    |              0 | true      |
-- | KG       | Kilogram | weight   |              2 | true      |
-- | LTR      | Liter    | volume   |              2 | true      |
-- | MTR      | Meter    | length   |              2 | true      |
-- | JAM      | Jam      | time     |              2 | true      |
-- | LSN      | Lusin    | count    |              0 | false     |
-- +----------+----------+----------+----------------+-----------+
--
-- Contoh pemakaian: SKU-ATK-0002 (Pulpen Gel Hitam) bersatuan dasar PCS dan
-- dijual juga per BOX isi 12; SKU-RM-0002 (Sekrup Kayu) dibeli per KG dengan
-- qty 2.50; SKU-RM-0003 (Pernis Kayu) per LTR. Baris LSN sengaja nonaktif:
-- satuan lama yang masih tercatat di transaksi tahun lalu.
--
-- Contoh faktor konversi ke satuan dasar (disimpan di tabel konversi per
-- produk, BUKAN di tabel uom; lihat catatan 1):
--
-- +--------------+-----+--------+------------------------------+
-- | product      | uom | factor | arti                         |
-- +--------------+-----+--------+------------------------------+
-- | SKU-ATK-0002 | PCS |      1 | satuan dasar                 |
-- | SKU-ATK-0002 | BOX |     12 | 1 BOX = 12 PCS               |
-- | SKU-ATK-0001 | BOX |      1 | satuan dasar (1 BOX = 5 rim) |
-- | SKU-RM-0002  | KG  |      1 | satuan dasar                 |
-- +--------------+-----+--------+------------------------------+
--
-- Quotation 10 BOX SKU-ATK-0002 @ 110000.00 berarti stok berkurang
-- 10 x 12 = 120 PCS saat barang dikirim (baris surat jalannya menyimpan
-- conversion_factor 12.0000); harga per PCS di master tetap 10000.00 (harga
-- BOX lebih murah dari 12 x 10000.00 = 120000.00).
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Isi BOX berbeda per produk (kertas HVS 5 rim per BOX, pulpen 12 PCS per
--    BOX), jadi faktor konversi TIDAK disimpan di tabel uom. Simpan di tabel
--    konversi per produk (product_id, uom_id, factor ke satuan dasar) bila
--    aplikasi menjual satu produk dalam beberapa satuan.
-- 2. Stok selalu dihitung dalam satuan dasar produk (product.base_uom_id).
--    Setiap baris dokumen yang menggerakkan stok (delivery_order_item,
--    goods_receipt_item, stock_inbound_item, pos_transaction_item, ...)
--    menyalin faktor yang berlaku ke kolom conversion_factor saat baris dibuat,
--    dan stok berubah sebesar quantity x conversion_factor. Karena faktor
--    dibekukan di baris, mengubah isi BOX kemudian tidak mengubah riwayat stok,
--    dan saldo bisa dihitung ulang dari mutasi kapan saja.
-- 3. Validasi decimal_places di aplikasi: qty 1.5 untuk satuan PCS ditolak
--    saat input, bukan dibulatkan diam-diam.
-- 4. uom_code yang sudah dipakai transaksi jangan diubah; product dan semua
--    baris transaksi memakai uom_id dengan ON DELETE RESTRICT, jadi satuan
--    yang sudah terpakai tidak bisa dihapus. Set is_active = FALSE.
-- 5. Seed satuan dasar lebih dulu (urutan: uom sebelum product), karena
--    product.base_uom_id wajib diisi.
-- 6. Konversi hanya sah antar satuan dengan uom_type yang sama (KG ke gram,
--    BOX ke PCS); aplikasi menolak konversi KG ke LTR walau angkanya ada.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
