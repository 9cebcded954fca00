-- ============================================================================
-- CURRENCY TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master mata uang ISO 4217 dengan simbol, jumlah desimal, kurs
--              terakhir terhadap mata uang dasar (IDR) dan sumber kurs.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel currency dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              currency: di katalog ini tidak ada, tetapi tabel Anda sendiri
--              bisa saja. Di database berisi data, jangan jalankan ulang skrip
--              ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS currency CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: currency
-- Description: Daftar mata uang dan kurs terakhirnya ke mata uang dasar
-- ----------------------------------------------------------------------------
CREATE TABLE currency (
    currency_id      VARCHAR(36) PRIMARY KEY,
    currency_code    VARCHAR(10) NOT NULL,
    currency_name    VARCHAR(100) NOT NULL,
    symbol           VARCHAR(10),
    decimal_places   INTEGER NOT NULL DEFAULT 2,
    exchange_rate    NUMERIC(15,6) NOT NULL DEFAULT 1,
    rate_source      VARCHAR(20) NOT NULL DEFAULT 'manual',
    rate_date        DATE,
    is_base_currency BOOLEAN NOT NULL DEFAULT FALSE,
    is_active        BOOLEAN NOT NULL DEFAULT TRUE,
    created_at       TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by       VARCHAR(70),
    updated_at       TIMESTAMP,
    updated_by       VARCHAR(70),

    CONSTRAINT uq_currency_code UNIQUE (currency_code),
    CONSTRAINT chk_currency_decimal_places CHECK (decimal_places >= 0 AND decimal_places <= 4),
    CONSTRAINT chk_currency_exchange_rate CHECK (exchange_rate > 0),
    CONSTRAINT chk_currency_rate_source CHECK (rate_source IN ('manual', 'bank_indonesia', 'kurs_kmk', 'bank'))
);

CREATE INDEX idx_currency_name ON currency(currency_name);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   currency_code    : kode ISO 4217 tiga huruf (IDR, USD, SGD), unik
--   symbol           : simbol untuk tampilan (Rp, US$); boleh kosong, aplikasi
--                      lalu menampilkan currency_code
--   decimal_places   : jumlah desimal yang ditampilkan dan dipakai pembulatan
--                      di dokumen (IDR 0, USD 2)
--   exchange_rate    : kurs terakhir: 1 unit mata uang ini = sekian IDR; mata
--                      uang dasar selalu 1
--   rate_source      : asal kurs: manual, bank_indonesia (kurs transaksi BI),
--                      kurs_kmk (Kurs Menteri Keuangan untuk perhitungan
--                      pajak) atau bank (kurs bank tempat transaksi)
--   rate_date        : tanggal berlaku kurs terakhir; kosong untuk mata uang
--                      dasar
--   is_base_currency : TRUE hanya untuk satu baris, mata uang pembukuan
--                      perusahaan (IDR)
--
-- Tabel referensi contoh data:
--
-- +---------------+-----------------------+----------+----------------+---------------+----------------+------------+------------------+
-- | currency_code | currency_name         | symbol   | decimal_places | exchange_rate | rate_source    | rate_date  | is_base_currency |
-- +---------------+-----------------------+----------+----------------+---------------+----------------+------------+------------------+
-- | IDR           | Rupiah                | Rp       |              0 |      1.000000 | manual         | (kosong)   | true             |
-- | USD           | Dolar Amerika Serikat | US$      |              2 |  16250.000000 | kurs_kmk       | 2026-05-20 | false            |
-- | SGD           | Dolar Singapura       | S$       |              2 |  12100.000000 | kurs_kmk       | 2026-05-20 | false            |
-- | MYR           | Ringgit Malaysia      | RM       |              2 |   3650.000000 | kurs_kmk       | 2026-05-20 | false            |
-- | JPY           | Yen Jepang            | (kosong) |              0 |    108.000000 | kurs_kmk       | 2026-05-20 | false            |
-- | CNY           | Yuan Tiongkok         | (kosong) |              2 |   2250.000000 | kurs_kmk       | 2026-05-20 | false            |
-- | AUD           | Dolar Australia       | A$       |              2 |  10700.000000 | kurs_kmk       | 2026-05-20 | false            |
-- | EUR           | Euro                  | (kosong) |              2 |  17600.000000 | bank_indonesia | 2026-05-19 | false            |
-- +---------------+-----------------------+----------+----------------+---------------+----------------+------------+------------------+
--
-- Simbol yen, yuan dan euro berupa karakter Unicode; di contoh ini dibiarkan
-- kosong dan aplikasi menampilkan kode mata uangnya. Baris EUR memakai kurs
-- transaksi BI tanggal sebelumnya: kurs KMK untuk EUR belum diperbarui.
--
-- Contoh konversi: invoice USD 1250.00 dengan kurs 16250.000000 dicatat
-- 1250.00 x 16250 = Rp 20312500 di buku besar IDR.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. exchange_rate di tabel ini hanya kurs terakhir sebagai usulan. Dokumen
--    transaksi menyalin kurs saat dokumen dibuat ke kolomnya sendiri
--    (exchange_rate NUMERIC(15,4) di header), sehingga perubahan kurs tidak
--    mengubah dokumen lama. Simpan riwayat kurs harian di tabel
--    currency_rate_history bila perlu laporan selisih kurs.
-- 2. Hanya satu baris boleh is_base_currency = TRUE. Aturan lintas baris ini
--    tidak bisa ditulis sebagai CHECK; jaga di aplikasi atau dengan unique
--    partial index di versi tabel Anda.
-- 3. Mata uang dasar jangan diganti setelah ada transaksi: semua saldo buku
--    besar tercatat dalam mata uang tersebut.
-- 4. PPN atas transaksi valuta asing dihitung dengan Kurs Menteri Keuangan
--    (KMK) yang berlaku mingguan; karena itu rate_source kurs_kmk dipakai
--    untuk mata uang yang sering muncul di faktur pajak.
-- 5. Tabel transaksi menyimpan currency_code sebagai kode tanpa foreign key;
--    jangan menghapus mata uang yang pernah dipakai dokumen, set is_active =
--    FALSE.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
