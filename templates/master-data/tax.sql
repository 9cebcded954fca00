-- ============================================================================
-- TAX TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master pajak (PPN, PPh 21, PPh 23, PPh Final) dengan tarif,
--              cara hitung (eksklusif, inklusif, dipotong), akun PPN/PPh dan
--              tanggal mulai berlaku.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel tax dan diam-diam menghapus
--              foreign key (dan view) tabel lain yang merujuk ke tax: di
--              katalog ini tidak ada, tetapi tabel Anda sendiri bisa saja. Di
--              database berisi data, jangan jalankan ulang skrip ini; ubah
--              tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS tax CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: tax
-- Description: Daftar jenis pajak dan tarif yang dipakai dokumen transaksi
-- ----------------------------------------------------------------------------
CREATE TABLE tax (
    tax_id                VARCHAR(36) PRIMARY KEY,
    tax_code              VARCHAR(20) NOT NULL,
    tax_name              VARCHAR(100) NOT NULL,
    tax_type              VARCHAR(20) NOT NULL,
    rate                  NUMERIC(5,2) NOT NULL DEFAULT 0,
    calculation_method    VARCHAR(20) NOT NULL DEFAULT 'exclusive',
    sales_account_code    VARCHAR(20),
    purchase_account_code VARCHAR(20),
    effective_date        DATE NOT NULL,
    is_active             BOOLEAN NOT NULL DEFAULT TRUE,
    created_at            TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by            VARCHAR(70),
    updated_at            TIMESTAMP,
    updated_by            VARCHAR(70),

    CONSTRAINT uq_tax_code UNIQUE (tax_code),
    CONSTRAINT chk_tax_type CHECK (tax_type IN ('ppn', 'ppnbm', 'pph21', 'pph22', 'pph23', 'pph4_2', 'pph26')),
    CONSTRAINT chk_tax_rate CHECK (rate >= 0 AND rate <= 100),
    CONSTRAINT chk_tax_calculation_method CHECK (calculation_method IN ('exclusive', 'inclusive', 'withholding'))
);

CREATE INDEX idx_tax_type ON tax(tax_type);
CREATE INDEX idx_tax_effective_date ON tax(effective_date);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   tax_code              : kode pajak yang dipilih di dokumen (PPN11, PPH23),
--                           unik
--   tax_type              : jenis pajak menurut undang-undang: ppn, ppnbm,
--                           pph21, pph22, pph23, pph4_2 (PPh Final Pasal 4
--                           ayat 2) atau pph26
--   rate                  : tarif dalam persen (11.00 = 11%); 0 untuk pajak
--                           yang tarifnya tidak tunggal, misalnya PPh 21
--                           dengan tarif efektif rata-rata (TER)
--   calculation_method    : exclusive = pajak ditambahkan di atas harga (PPN
--                           faktur B2B); inclusive = harga sudah termasuk
--                           pajak (harga kasir ritel); withholding = pajak
--                           dipotong dari pembayaran (PPh 21, PPh 23)
--   sales_account_code    : akun untuk pajak atas penjualan atau pajak yang
--                           kita potong: 2-1200 PPN Keluaran, 2-1300 Utang PPh
--                           21
--   purchase_account_code : akun untuk pajak atas pembelian: 1-1500 PPN
--                           Masukan; kosong bila pajak itu tidak bisa
--                           dikreditkan
--   effective_date        : tanggal mulai berlaku tarif; tarif baru dibuat
--                           sebagai kode baru, bukan dengan mengubah baris
--                           lama
--
-- Tabel referensi contoh data:
--
-- +------------+------------------------------+----------+-------+--------------------+--------------------+-----------------------+----------------+
-- | tax_code   | tax_name                     | tax_type | rate  | calculation_method | sales_account_code | purchase_account_code | effective_date |
-- +------------+------------------------------+----------+-------+--------------------+--------------------+-----------------------+----------------+
-- | PPN11      | PPN 11%                      | ppn      | 11.00 | exclusive          | 2-1200             | 1-1500                | 2022-04-01     |
-- | PPN12      | PPN barang mewah 12%         | ppn      | 12.00 | exclusive          | 2-1200             | 1-1500                | 2025-01-01     |
-- | PPN11-INC  | PPN 11% harga termasuk pajak | ppn      | 11.00 | inclusive          | 2-1200             | 1-1500                | 2022-04-01     |
-- | PPN0       | PPN ekspor 0%                | ppn      |  0.00 | exclusive          | 2-1200             | (kosong)              | 2022-04-01     |
-- | PPH21      | PPh Pasal 21 (TER)           | pph21    |  0.00 | withholding        | 2-1300             | (kosong)              | 2024-01-01     |
-- | PPH23      | PPh Pasal 23 jasa 2%         | pph23    |  2.00 | withholding        | (kosong)           | (kosong)              | 2009-01-01     |
-- | PPH42-SEWA | PPh Final sewa bangunan 10%  | pph4_2   | 10.00 | withholding        | (kosong)           | (kosong)              | 2017-01-01     |
-- +------------+------------------------------+----------+-------+--------------------+--------------------+-----------------------+----------------+
--
-- Semua baris is_active = true. Contoh perhitungan PPN11 eksklusif: DPP
-- 7247500.00 x 11% = 797225.00, total faktur 8044725.00. Contoh PPH23: tagihan
-- jasa perawatan Rp 5000000 dipotong 2% = 100000.00, yang dibayar ke vendor
-- 4900000.00 dan bukti potong diberikan ke vendor.
--
-- Contoh PPN11-INC di kasir: harga rak 111000.00 sudah termasuk PPN, maka DPP
-- = 111000.00 / 1.11 = 100000.00 dan PPN = 11000.00. Pembulatan per baris atau
-- per struk harus sama dengan cara kasir mencetak struk.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Dokumen menyalin tarif ke barisnya sendiri (tax_percent di item) saat
--    dibuat; perubahan tarif di master tidak boleh mengubah faktur yang sudah
--    terbit.
-- 2. Saat tarif berubah (PPN 10% ke 11% pada 1 April 2022), buat kode baru
--    dengan effective_date baru dan nonaktifkan kode lama setelah masa
--    transisi; kode lama tetap dipakai untuk koreksi faktur periode lama.
-- 3. Sejak 2025 tarif PPN umum 12%, tetapi untuk barang dan jasa yang bukan
--    barang mewah DPP-nya nilai lain sebesar 11/12 harga jual, sehingga beban
--    efektifnya tetap 11%. Template ini menyimpan PPN11 sebagai tarif efektif
--    dan PPN12 untuk barang mewah; bila faktur pajak perlu menampilkan DPP
--    nilai lain, simpan DPP itu sebagai kolom terpisah di dokumen.
-- 4. PPh 21 tidak dihitung dari kolom rate: tarif efektif rata-rata (TER)
--    bergantung pada status PTKP dan penghasilan bruto, dihitung modul payroll
--    dari tabel TER tersendiri.
-- 5. Kode tax_code disimpan di dokumen tanpa foreign key; jangan hapus kode
--    yang pernah dipakai, set is_active = FALSE.
-- 6. Akun pajak ditulis sebagai kode chart_of_accounts tanpa foreign key agar
--    master pajak bisa di-seed sebelum bagan akun; aplikasi memvalidasi
--    kodenya saat posting jurnal.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
