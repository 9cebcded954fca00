-- ============================================================================
-- VOUCHER ISSUANCE TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Penerbitan kode voucher dari kampanye promo, untuk customer
--              tertentu atau sebagai kode publik, dengan masa berlaku, kanal
--              pengiriman, kuota pemakaian dan jumlah yang sudah terpakai.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel voucher_issuance dan
--              diam-diam menghapus foreign key (dan view) tabel lain yang
--              merujuk ke voucher_issuance: di katalog ini 1 foreign key, di
--              tabel voucher_redemption. Skrip ini tidak membuatnya kembali.
--              Di database berisi data, jangan jalankan ulang skrip ini; ubah
--              tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: template promo_campaign dan master customer harus sudah
-- ada sebelum script ini dijalankan; voucher_redemption dibuat sesudahnya.
-- Urutan insert: kampanye (promo_campaign) lebih dulu, lalu voucher_issuance,
-- lalu pemakaiannya di voucher_redemption.
-- Kampanye dan customer yang sudah punya voucher tidak bisa dihapus
-- (RESTRICT); voucher yang sudah dipakai juga tidak bisa dihapus karena
-- voucher_redemption merujuknya. Batalkan dengan status cancelled.
-- customer_id boleh kosong: voucher publik (kode yang dibagikan di media
-- sosial atau dicetak di struk) bisa dipakai siapa saja sampai kuotanya habis.
--
-- Relasi:
--   promo_campaign_id → promo_campaign.promo_campaign_id (RESTRICT, NOT NULL)
--   customer_id → customer.customer_id (RESTRICT, nullable)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS voucher_issuance CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: voucher_issuance
-- Description: Satu baris per kode voucher yang diterbitkan kampanye promo
-- ----------------------------------------------------------------------------
CREATE TABLE voucher_issuance (
    voucher_issuance_id VARCHAR(36) PRIMARY KEY,
    voucher_code        VARCHAR(20) NOT NULL,
    promo_campaign_id   VARCHAR(36) NOT NULL,
    customer_id         VARCHAR(36),
    issued_date         DATE NOT NULL DEFAULT CURRENT_DATE,
    valid_until         DATE NOT NULL,
    issue_channel       VARCHAR(20),
    max_usage           INTEGER NOT NULL DEFAULT 1,
    usage_count         INTEGER NOT NULL DEFAULT 0,
    status              VARCHAR(20) NOT NULL DEFAULT 'active',
    created_at          TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by          VARCHAR(70),
    updated_at          TIMESTAMP,
    updated_by          VARCHAR(70),

    CONSTRAINT uq_voucher_issuance_code UNIQUE (voucher_code),
    CONSTRAINT chk_voucher_issuance_max_usage CHECK (max_usage > 0),
    CONSTRAINT chk_voucher_issuance_usage_count CHECK (usage_count >= 0),
    CONSTRAINT chk_voucher_issuance_status CHECK (status IN ('active', 'redeemed', 'expired', 'cancelled')),

    CONSTRAINT fk_voucher_issuance_promo_campaign FOREIGN KEY (promo_campaign_id)
        REFERENCES promo_campaign(promo_campaign_id) ON DELETE RESTRICT,
    CONSTRAINT fk_voucher_issuance_customer FOREIGN KEY (customer_id)
        REFERENCES customer(customer_id) ON DELETE RESTRICT
);

CREATE INDEX idx_voucher_issuance_promo_campaign ON voucher_issuance(promo_campaign_id);
CREATE INDEX idx_voucher_issuance_customer ON voucher_issuance(customer_id);
CREATE INDEX idx_voucher_issuance_issued_date ON voucher_issuance(issued_date);
CREATE INDEX idx_voucher_issuance_valid_until ON voucher_issuance(valid_until);
CREATE INDEX idx_voucher_issuance_status ON voucher_issuance(status);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   voucher_code      : kode yang diketik customer di kasir atau checkout,
--                       unik di seluruh sistem, disimpan dalam huruf besar
--   promo_campaign_id : kampanye asal voucher; jenis dan besar diskon, minimal
--                       belanja dan batas diskon diambil dari kampanye ini
--   customer_id       : pemilik voucher; kosong untuk voucher publik yang
--                       boleh dipakai siapa saja
--   valid_until       : hari terakhir voucher boleh dipakai; tidak boleh
--                       melewati end_date kampanye
--   issue_channel     : cara voucher sampai ke customer: email, whatsapp, app
--                       (notifikasi aplikasi), pos_print (dicetak di struk)
--                       atau social_media
--   max_usage         : kuota pemakaian: 1 untuk voucher pribadi, lebih dari 1
--                       untuk kode publik
--   usage_count       : jumlah pemakaian yang masih berlaku (redemption
--                       berstatus applied)
--
-- Status workflow:
--   active    → boleh dipakai selama usage_count < max_usage dan tanggal belum
--               lewat valid_until
--   redeemed  → kuota habis (usage_count = max_usage); kembali active bila
--               satu pemakaian di-reverse
--   expired   → valid_until lewat atau kampanye berakhir, dipasang job harian
--   cancelled → dibatalkan marketing sebelum dipakai, misalnya terkirim ke
--               customer yang salah
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   promo_campaign : PRM-202605-0001, PRM-202605-0002, PRM-202605-0003
--   customer       : CUST-0001, CUST-0002, CUST-0003, CUST-0004
--
-- Tabel referensi contoh data:
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +--------------+-----------------+-----------+-------------+-------------+-----------+-------------+-----------+
-- | voucher_code | promo_campaign  | customer  | issued_date | valid_until | max_usage | usage_count | status    |
-- +--------------+-----------------+-----------+-------------+-------------+-----------+-------------+-----------+
-- | GJN-7K2P9Q   | PRM-202605-0001 | CUST-0001 | 2026-05-25  | 2026-05-31  |         1 |           1 | redeemed  |
-- | GJN-M4X8TA   | PRM-202605-0001 | CUST-0003 | 2026-05-25  | 2026-05-31  |         1 |           0 | active    |
-- | GAJIANMEI    | PRM-202605-0001 | (kosong)  | 2026-05-25  | 2026-05-31  |       200 |           2 | active    |
-- | HMT-ATK-3J7W | PRM-202605-0002 | CUST-0004 | 2026-05-04  | 2026-05-17  |         2 |           1 | expired   |
-- | HMT-ATK-9Q2E | PRM-202605-0002 | CUST-0002 | 2026-05-04  | 2026-05-17  |         2 |           0 | cancelled |
-- | KOPIPAGI15   | PRM-202605-0003 | (kosong)  | 2026-05-11  | 2026-06-30  |       500 |           1 | active    |
-- +--------------+-----------------+-----------+-------------+-------------+-----------+-------------+-----------+
--
-- GAJIANMEI sudah dipakai tiga kali, tetapi satu pemakaian di-reverse karena
-- transaksinya di-refund, sehingga usage_count = 2 (lihat contoh data
-- voucher_redemption). HMT-ATK-9Q2E dibatalkan karena CV Sumber Rejeki sudah
-- mendapat potongan harga khusus di sales order.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. usage_count dinaikkan dan diturunkan dalam transaksi database yang sama
--    dengan insert atau reverse di voucher_redemption, dengan baris voucher
--    dikunci (SELECT ... FOR UPDATE) agar dua kasir tidak memakai kuota
--    terakhir bersamaan.
-- 2. Aturan usage_count <= max_usage dan valid_until >= issued_date melibatkan
--    dua kolom sehingga tidak bisa ditulis sebagai CHECK satu kolom; validasi
--    di aplikasi.
-- 3. Kode voucher pribadi dibuat acak (minimal 6 karakter acak setelah prefiks
--    kampanye, tanpa karakter yang mirip seperti 0/O dan 1/I) agar tidak bisa
--    ditebak dan tidak salah ketik; kode publik seperti GAJIANMEI sengaja
--    mudah diingat dan dibatasi dengan max_usage.
-- 4. Voucher dengan customer_id hanya boleh dipakai oleh customer tersebut;
--    kasir atau checkout mencocokkan customer transaksi dengan customer_id
--    sebelum memberi diskon.
-- 5. Besar diskon tidak disalin ke tabel ini: selalu dihitung dari
--    promo_campaign dan promo_campaign_item saat dipakai, lalu nilai akhirnya
--    dicatat di voucher_redemption.discount_amount.
-- 6. Job harian mengubah status active menjadi expired bila valid_until lewat;
--    voucher tidak pernah dihapus karena menjadi bukti biaya promosi.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
