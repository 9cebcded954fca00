-- ============================================================================
-- PROMO CAMPAIGN TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Kampanye promo dengan periode, kanal penjualan, jenis diskon,
--              batas diskon, minimal belanja dan anggaran; item berisi produk
--              atau kategori yang ikut (atau dikecualikan dari) promo.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel promo_campaign dan
--              promo_campaign_item dan diam-diam menghapus foreign key (dan
--              view) tabel lain yang merujuk ke keduanya: di katalog ini 1
--              foreign key, di tabel voucher_issuance. Skrip ini tidak
--              membuatnya kembali. Di database berisi data, jangan jalankan
--              ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master product dan category harus sudah ada;
-- promo_campaign dibuat sebelum promo_campaign_item. Template voucher_issuance
-- dan voucher_redemption dijalankan sesudah template ini karena voucher
-- merujuk ke kampanye.
-- Urutan insert: header promo_campaign lebih dulu, lalu baris
-- promo_campaign_item. Menghapus kampanye ikut menghapus semua itemnya
-- (CASCADE), tetapi kampanye yang sudah punya voucher tidak bisa dihapus
-- karena voucher_issuance merujuknya dengan RESTRICT. Header tidak punya
-- foreign key ke master lain.
--
-- Relasi:
--   promo_campaign_id → promo_campaign.promo_campaign_id (CASCADE, NOT NULL)
--   product_id → product.product_id (RESTRICT, nullable)
--   category_id → category.category_id (RESTRICT, nullable)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS promo_campaign_item CASCADE;
DROP TABLE IF EXISTS promo_campaign CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: promo_campaign (HEADER)
-- Description: Header kampanye promo: periode, aturan diskon dan anggaran
-- ----------------------------------------------------------------------------
CREATE TABLE promo_campaign (
    promo_campaign_id   VARCHAR(36) PRIMARY KEY,
    campaign_code       VARCHAR(20) NOT NULL,
    campaign_name       VARCHAR(100) NOT NULL,
    start_date          DATE NOT NULL,
    end_date            DATE NOT NULL,
    sales_channel       VARCHAR(20) NOT NULL DEFAULT 'all',
    discount_type       VARCHAR(20) NOT NULL DEFAULT 'percentage',
    discount_value      NUMERIC(15,2) NOT NULL DEFAULT 0,
    max_discount_amount NUMERIC(15,2),
    min_purchase_amount NUMERIC(15,2) NOT NULL DEFAULT 0,
    budget_amount       NUMERIC(15,2),
    status              VARCHAR(20) NOT NULL DEFAULT 'draft',
    notes               VARCHAR(255),
    created_at          TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by          VARCHAR(70),
    updated_at          TIMESTAMP,
    updated_by          VARCHAR(70),

    CONSTRAINT uq_promo_campaign_code UNIQUE (campaign_code),
    CONSTRAINT chk_promo_campaign_channel CHECK (sales_channel IN ('all', 'pos', 'online', 'b2b')),
    CONSTRAINT chk_promo_campaign_discount_type CHECK (discount_type IN ('percentage', 'fixed_amount')),
    CONSTRAINT chk_promo_campaign_discount_value CHECK (discount_value >= 0),
    CONSTRAINT chk_promo_campaign_min_purchase CHECK (min_purchase_amount >= 0),
    CONSTRAINT chk_promo_campaign_status CHECK (status IN ('draft', 'active', 'ended', 'cancelled'))
);

CREATE INDEX idx_promo_campaign_name ON promo_campaign(campaign_name);
CREATE INDEX idx_promo_campaign_period ON promo_campaign(start_date, end_date);
CREATE INDEX idx_promo_campaign_status ON promo_campaign(status);
CREATE INDEX idx_promo_campaign_channel_status ON promo_campaign(sales_channel, status);

-- ----------------------------------------------------------------------------
-- Table: promo_campaign_item (DETAIL)
-- Description: Produk atau kategori yang ikut atau dikecualikan dari kampanye
-- ----------------------------------------------------------------------------
CREATE TABLE promo_campaign_item (
    promo_campaign_item_id VARCHAR(36) PRIMARY KEY,
    promo_campaign_id      VARCHAR(36) NOT NULL,
    line_no                INTEGER NOT NULL,
    product_id             VARCHAR(36),
    category_id            VARCHAR(36),
    is_excluded            BOOLEAN NOT NULL DEFAULT FALSE,
    discount_value         NUMERIC(15,2),
    min_quantity           NUMERIC(15,2) NOT NULL DEFAULT 1,
    created_at             TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by             VARCHAR(70),
    updated_at             TIMESTAMP,
    updated_by             VARCHAR(70),

    CONSTRAINT uq_promo_campaign_item_line UNIQUE (promo_campaign_id, line_no),
    CONSTRAINT chk_promo_campaign_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_promo_campaign_item_min_quantity CHECK (min_quantity > 0),

    CONSTRAINT fk_promo_campaign_item_header FOREIGN KEY (promo_campaign_id)
        REFERENCES promo_campaign(promo_campaign_id) ON DELETE CASCADE,
    CONSTRAINT fk_promo_campaign_item_product FOREIGN KEY (product_id)
        REFERENCES product(product_id) ON DELETE RESTRICT,
    CONSTRAINT fk_promo_campaign_item_category FOREIGN KEY (category_id)
        REFERENCES category(category_id) ON DELETE RESTRICT
);

CREATE INDEX idx_promo_campaign_item_product ON promo_campaign_item(product_id);
CREATE INDEX idx_promo_campaign_item_category ON promo_campaign_item(category_id);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama promo_campaign:
--   campaign_code        : kode kampanye, format PRM-YYYYMM-NNNN, unik;
--                          dicetak di struk dan laporan promo
--   start_date, end_date : periode berlaku, keduanya termasuk (inklusif);
--                          transaksi di luar periode tidak mendapat diskon
--   sales_channel        : kanal yang boleh memakai promo: all, pos (kasir
--                          toko), online (website dan aplikasi) atau b2b
--                          (sales order ke customer perusahaan)
--   discount_type        : percentage (discount_value dalam persen) atau
--                          fixed_amount (discount_value dalam Rupiah per
--                          transaksi)
--   discount_value       : besar diskon default untuk semua item kampanye
--   max_discount_amount  : batas diskon per transaksi untuk promo persen; NULL
--                          berarti tanpa batas
--   min_purchase_amount  : minimal belanja (sebelum diskon dan PPN) agar promo
--                          berlaku; 0 berarti tanpa minimal
--   budget_amount        : anggaran total diskon kampanye; promo dihentikan
--                          bila jumlah diskon yang terpakai mencapai angka
--                          ini. NULL berarti tanpa batas anggaran
--
-- Penjelasan kolom utama promo_campaign_item:
--   product_id     : produk tertentu yang diatur; diisi salah satu dari
--                    product_id atau category_id
--   category_id    : seluruh produk dalam satu kategori
--   is_excluded    : TRUE berarti produk atau kategori ini dikeluarkan dari
--                    promo walau kategori induknya ikut
--   discount_value : diskon khusus untuk baris ini; NULL berarti memakai
--                    discount_value header
--   min_quantity   : jumlah minimal produk ini dalam satu transaksi agar
--                    diskon berlaku
--
-- Status workflow (header):
--   draft     → disusun tim marketing; aturan dan item masih boleh diubah
--   active    → berjalan dalam periode; voucher boleh diterbitkan dan dipakai.
--               Aturan diskon dikunci
--   ended     → periode selesai atau anggaran habis; voucher yang belum
--               dipakai ikut kedaluwarsa
--   cancelled → dibatalkan sebelum atau selama berjalan; alasan ditulis di
--               notes
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   product  : SKU-ATK-0001, SKU-ELK-0002, SKU-MKN-0001
--   category : CAT-ATK, CAT-ELK, CAT-FRN
--
-- Tabel referensi contoh data (promo_campaign):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------+-----------------------+------------+------------+---------------+---------------+----------------+---------------------+---------------------+-----------+
-- | campaign_code   | campaign_name         | start_date | end_date   | sales_channel | discount_type | discount_value | max_discount_amount | min_purchase_amount | status    |
-- +-----------------+-----------------------+------------+------------+---------------+---------------+----------------+---------------------+---------------------+-----------+
-- | PRM-202605-0001 | Promo Gajian Mei 2026 | 2026-05-25 | 2026-05-31 | all           | percentage    |          10.00 |           100000.00 |           500000.00 | active    |
-- | PRM-202605-0002 | Hemat ATK Kantor      | 2026-05-04 | 2026-05-17 | b2b           | fixed_amount  |       25000.00 | (kosong)            |           250000.00 | ended     |
-- | PRM-202605-0003 | Kopi Pagi Kasir       | 2026-05-11 | 2026-06-30 | pos           | percentage    |          15.00 | (kosong)            |                0.00 | active    |
-- | PRM-202605-0004 | Flash Sale Furnitur   | 2026-05-15 | 2026-05-16 | online        | percentage    |          20.00 |           500000.00 |          1000000.00 | cancelled |
-- | PRM-202606-0001 | Promo Tengah Tahun    | 2026-06-15 | 2026-06-30 | all           | percentage    |          12.50 |           150000.00 |           750000.00 | draft     |
-- +-----------------+-----------------------+------------+------------+---------------+---------------+----------------+---------------------+---------------------+-----------+
--
-- Tabel referensi contoh data (promo_campaign_item):
--
-- +-----------------+---------+--------------+----------+-------------+----------------+--------------+
-- | promo_campaign  | line_no | product      | category | is_excluded | discount_value | min_quantity |
-- +-----------------+---------+--------------+----------+-------------+----------------+--------------+
-- | PRM-202605-0001 |       1 | (kosong)     | CAT-ELK  | false       | (kosong)       |         1.00 |
-- | PRM-202605-0001 |       2 | SKU-ELK-0002 | (kosong) | true        | (kosong)       |         1.00 |
-- | PRM-202605-0001 |       3 | SKU-ATK-0001 | (kosong) | false       |           5.00 |         2.00 |
-- | PRM-202605-0002 |       1 | (kosong)     | CAT-ATK  | false       | (kosong)       |         1.00 |
-- | PRM-202605-0003 |       1 | SKU-MKN-0001 | (kosong) | false       | (kosong)       |         2.00 |
-- | PRM-202605-0004 |       1 | (kosong)     | CAT-FRN  | false       | (kosong)       |         1.00 |
-- | PRM-202606-0001 |       1 | (kosong)     | CAT-FRN  | false       | (kosong)       |         1.00 |
-- | PRM-202606-0001 |       2 | (kosong)     | CAT-ELK  | false       |          10.00 |         1.00 |
-- +-----------------+---------+--------------+----------+-------------+----------------+--------------+
--
-- Cara membaca PRM-202605-0001: semua produk Elektronik diskon 10% kecuali
-- Keyboard USB (SKU-ELK-0002), ditambah Kertas HVS A4 diskon khusus 5% bila
-- membeli minimal 2 BOX. Contoh: belanja 6 Mouse Wireless x 185000.00 =
-- 1110000.00, diskon 10% = 111000.00 dibatasi max_discount_amount menjadi
-- 100000.00.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Setiap baris promo_campaign_item mengisi tepat satu dari product_id atau
--    category_id. Aturan lintas kolom ini tidak bisa ditulis sebagai CHECK
--    satu kolom; validasi di aplikasi sebelum menyimpan.
-- 2. Untuk discount_type = percentage, discount_value (header maupun item)
--    harus 0 - 100; aturan end_date >= start_date juga divalidasi di aplikasi.
-- 3. Urutan penentuan diskon per produk: baris is_excluded = TRUE menang, lalu
--    baris product_id, lalu baris category_id. Diskon dihitung dari harga
--    setelah diskon baris dokumen dan sebelum PPN, sehingga PPN 11% dihitung
--    dari harga yang sudah didiskon.
-- 4. Kampanye yang sudah active tidak diubah aturannya; buat kampanye baru
--    bila perlu. Status ended dipasang job harian setelah end_date lewat, atau
--    saat jumlah diskon terpakai (dari voucher_redemption berstatus applied)
--    mencapai budget_amount.
-- 5. Menghapus kampanye hanya boleh selama draft; item ikut terhapus karena
--    fk_promo_campaign_item_header memakai ON DELETE CASCADE. product dan
--    category yang dipakai kampanye tidak bisa dihapus (RESTRICT).
-- 6. Untuk promo yang bertumpuk, tetapkan aturan di aplikasi: satu transaksi
--    hanya mendapat satu kampanye (yang diskonnya terbesar) kecuali kampanye
--    ditandai boleh digabung di sistem Anda.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
