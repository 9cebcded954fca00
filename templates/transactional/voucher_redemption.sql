-- ============================================================================
-- VOUCHER REDEMPTION TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Pemakaian voucher pada transaksi penjualan (POS atau sales
--              order): nilai belanja, diskon yang diberikan, dan pembalikan
--              (reverse) bila transaksinya dibatalkan atau di-refund.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel voucher_redemption dan
--              diam-diam menghapus foreign key (dan view) tabel lain yang
--              merujuk ke voucher_redemption: di katalog ini tidak ada, tetapi
--              tabel Anda sendiri bisa saja. Di database berisi data, jangan
--              jalankan ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: template promo_campaign dan voucher_issuance harus sudah
-- ada sebelum script ini dijalankan.
-- Urutan insert: voucher diterbitkan lebih dulu (voucher_issuance), lalu
-- setiap pemakaiannya dicatat di sini saat transaksi penjualan disimpan.
-- Voucher yang sudah punya pemakaian tidak bisa dihapus (RESTRICT). Pemakaian
-- sendiri tidak dihapus bila transaksinya batal: statusnya diubah menjadi
-- reversed.
-- Transaksi penjualan ditulis sebagai reference_type + reference_number tanpa
-- foreign key, karena bisa berasal dari dua tabel berbeda (pos_transaction
-- atau sales_order).
--
-- Relasi:
--   voucher_issuance_id → voucher_issuance.voucher_issuance_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS voucher_redemption CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: voucher_redemption
-- Description: Satu baris per pemakaian voucher pada satu transaksi penjualan
-- ----------------------------------------------------------------------------
CREATE TABLE voucher_redemption (
    voucher_redemption_id VARCHAR(36) PRIMARY KEY,
    voucher_issuance_id   VARCHAR(36) NOT NULL,
    redeemed_at           TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    reference_type        VARCHAR(20) NOT NULL,
    reference_number      VARCHAR(20) NOT NULL,
    transaction_amount    NUMERIC(15,2) NOT NULL DEFAULT 0,
    discount_amount       NUMERIC(15,2) NOT NULL DEFAULT 0,
    status                VARCHAR(20) NOT NULL DEFAULT 'applied',
    reversal_reason       VARCHAR(255),
    created_at            TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by            VARCHAR(70),
    updated_at            TIMESTAMP,
    updated_by            VARCHAR(70),

    CONSTRAINT chk_voucher_redemption_reference_type CHECK (reference_type IN ('pos_transaction', 'sales_order')),
    CONSTRAINT chk_voucher_redemption_discount CHECK (discount_amount >= 0),
    CONSTRAINT chk_voucher_redemption_status CHECK (status IN ('applied', 'reversed')),

    CONSTRAINT fk_voucher_redemption_voucher_issuance FOREIGN KEY (voucher_issuance_id)
        REFERENCES voucher_issuance(voucher_issuance_id) ON DELETE RESTRICT
);

CREATE INDEX idx_voucher_redemption_voucher_issuance ON voucher_redemption(voucher_issuance_id);
CREATE INDEX idx_voucher_redemption_redeemed_at ON voucher_redemption(redeemed_at);
CREATE INDEX idx_voucher_redemption_reference ON voucher_redemption(reference_type, reference_number);
CREATE INDEX idx_voucher_redemption_status ON voucher_redemption(status);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   redeemed_at         : waktu voucher diterapkan pada transaksi (WIB)
--   reference_type      : jenis transaksi: pos_transaction (struk kasir) atau
--                         sales_order
--   reference_number    : nomor dokumen transaksi (POS-YYYYMM-NNNN atau
--                         SO-YYYYMM-NNNN)
--   transaction_amount  : nilai belanja produk yang ikut promo, sesudah diskon
--                         baris dan sebelum PPN; dasar pengecekan
--                         min_purchase_amount kampanye
--   discount_amount     : diskon yang benar-benar diberikan, sesudah dibatasi
--                         max_discount_amount; dicatat sebagai biaya promosi
--   reversal_reason     : alasan pembalikan; wajib diisi bila status reversed
--
-- Status workflow:
--   applied  → diskon diberikan; usage_count voucher bertambah satu
--   reversed → transaksi dibatalkan atau di-refund; usage_count voucher
--              dikurangi satu dan kuota kembali bisa dipakai
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   voucher_issuance : GJN-7K2P9Q dan GAJIANMEI (PRM-202605-0001),
--                      HMT-ATK-3J7W (PRM-202605-0002),
--                      KOPIPAGI15 (PRM-202605-0003)
--
-- Tabel referensi contoh data:
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +------------------+---------------------+-----------------+------------------+--------------------+-----------------+----------+
-- | voucher_issuance | redeemed_at         | reference_type  | reference_number | transaction_amount | discount_amount | status   |
-- +------------------+---------------------+-----------------+------------------+--------------------+-----------------+----------+
-- | HMT-ATK-3J7W     | 2026-05-08 14:30:00 | sales_order     | SO-202605-0009   |          550000.00 |        25000.00 | applied  |
-- | KOPIPAGI15       | 2026-05-13 07:58:21 | pos_transaction | POS-202605-0022  |          260000.00 |        39000.00 | applied  |
-- | GJN-7K2P9Q       | 2026-05-26 10:21:05 | sales_order     | SO-202605-0011   |         1110000.00 |       100000.00 | applied  |
-- | GAJIANMEI        | 2026-05-27 12:05:40 | pos_transaction | POS-202605-0031  |          555000.00 |        55500.00 | applied  |
-- | GAJIANMEI        | 2026-05-28 09:47:12 | sales_order     | SO-202605-0014   |         1250000.00 |        62500.00 | applied  |
-- | GAJIANMEI        | 2026-05-29 19:02:33 | pos_transaction | POS-202605-0040  |          740000.00 |        74000.00 | reversed |
-- +------------------+---------------------+-----------------+------------------+--------------------+-----------------+----------+
--
-- Perhitungan diskon:
--   SO-202605-0009  : potongan tetap PRM-202605-0002 = 25000.00 (belanja
--                     550000.00 >= minimal 250000.00)
--   POS-202605-0022 : 4 x Kopi Bubuk Arabika 65000.00 = 260000.00; 15% =
--                     39000.00
--   SO-202605-0011  : 6 x Mouse Wireless 185000.00 = 1110000.00; 10% =
--                     111000.00, dibatasi max_discount_amount 100000.00
--   POS-202605-0031 : 3 x Mouse Wireless = 555000.00; 10% = 55500.00
--   SO-202605-0014  : 5 BOX Kertas HVS A4 x 250000.00 = 1250000.00; diskon
--                     khusus item 5% = 62500.00
--   POS-202605-0040 : 4 x Mouse Wireless = 740000.00; 10% = 74000.00, lalu
--                     di-refund customer ("Barang dikembalikan, refund penuh")
--                     sehingga di-reverse
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Insert redemption, kenaikan usage_count di voucher_issuance dan
--    penyimpanan transaksi penjualan terjadi dalam satu transaksi database;
--    bila salah satu gagal, semuanya dibatalkan.
-- 2. Sebelum insert, aplikasi memeriksa: voucher active, tanggal transaksi <=
--    valid_until, usage_count < max_usage, customer cocok (untuk voucher
--    pribadi), kanal sesuai sales_channel kampanye, dan transaction_amount >=
--    min_purchase_amount.
-- 3. discount_amount <= transaction_amount adalah aturan lintas kolom;
--    validasi di aplikasi. Diskon voucher mengurangi dasar pengenaan pajak,
--    jadi PPN 11% dihitung dari nilai setelah diskon.
-- 4. Jangan hapus baris redemption; pembalikan dilakukan dengan status
--    reversed dan reversal_reason, sehingga laporan biaya promo per kampanye
--    tetap bisa diaudit.
-- 5. Total diskon terpakai sebuah kampanye = SUM(discount_amount) redemption
--    berstatus applied dari semua voucher kampanye itu; bandingkan dengan
--    budget_amount untuk menghentikan promo.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
