-- ============================================================================
-- TAX TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master pajak (PPN, PPh 21, PPh 23, PPh Final) dengan tarif,
--              DPP nilai lain, cara hitung (eksklusif, inklusif, dipotong),
--              akun PPN/PPh dan tanggal mulai berlaku.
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
    tax_base_numerator    INTEGER NOT NULL DEFAULT 1,
    tax_base_denominator  INTEGER NOT NULL DEFAULT 1,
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
    CONSTRAINT chk_tax_base_numerator CHECK (tax_base_numerator > 0),
    CONSTRAINT chk_tax_base_denominator CHECK (tax_base_denominator > 0),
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
--   tax_code              : kode pajak yang dipilih di dokumen (PPN12, PPH23),
--                           unik
--   tax_type              : jenis pajak menurut undang-undang: ppn, ppnbm,
--                           pph21, pph22, pph23, pph4_2 (PPh Final Pasal 4
--                           ayat 2) atau pph26
--   rate                  : tarif dalam persen (12.00 = 12%) yang dikalikan
--                           dengan DPP; 0 untuk pajak yang tarifnya tidak
--                           tunggal, misalnya PPh 21 dengan tarif efektif
--                           rata-rata (TER)
--   tax_base_numerator    : pembilang DPP: DPP = harga jual setelah diskon x
--                           tax_base_numerator / tax_base_denominator
--   tax_base_denominator  : penyebut DPP; 1/1 berarti DPP sama dengan harga
--                           jual, 11/12 untuk DPP nilai lain PPN 12%. Pecahan
--                           bilangan bulat karena 11/12 tidak punya bentuk
--                           desimal yang tepat
--   calculation_method    : exclusive = pajak ditambahkan di atas harga (PPN
--                           faktur B2B); inclusive = harga sudah termasuk
--                           pajak (harga kasir ritel); withholding = pajak
--                           dipotong dari pembayaran (PPh 21, PPh 23)
--   sales_account_code    : akun untuk pajak atas penjualan atau pajak yang
--                           kita potong: 2-1200 PPN Keluaran, 2-1300 Utang PPh
--                           21, 2-1310 Utang PPh 23, 2-1320 Utang PPh Pasal 4
--                           ayat 2
--   purchase_account_code : akun untuk pajak atas pembelian: 1-1500 PPN
--                           Masukan; kosong bila pajak itu tidak bisa
--                           dikreditkan
--   effective_date        : tanggal mulai berlaku tarif; tarif baru dibuat
--                           sebagai kode baru, bukan dengan mengubah baris
--                           lama
--
-- Tabel referensi contoh data:
--
-- +------------+----------------------------------------+----------+-------+--------------------+----------------------+--------------------+----------------+
-- | tax_code   | tax_name                               | tax_type | rate  | tax_base_numerator | tax_base_denominator | calculation_method | effective_date |
-- +------------+----------------------------------------+----------+-------+--------------------+----------------------+--------------------+----------------+
-- | PPN12      | PPN 12% DPP nilai lain 11/12           | ppn      | 12.00 |                 11 |                   12 | exclusive          | 2025-01-01     |
-- | PPN12-LUX  | PPN 12% barang mewah                   | ppn      | 12.00 |                  1 |                    1 | exclusive          | 2025-01-01     |
-- | PPN12-INC  | PPN 12% DPP 11/12 harga termasuk pajak | ppn      | 12.00 |                 11 |                   12 | inclusive          | 2025-01-01     |
-- | PPN11      | PPN 11% (sebelum 2025)                 | ppn      | 11.00 |                  1 |                    1 | exclusive          | 2022-04-01     |
-- | PPN0       | PPN ekspor 0%                          | ppn      |  0.00 |                  1 |                    1 | exclusive          | 2022-04-01     |
-- | PPH21      | PPh Pasal 21 (TER)                     | pph21    |  0.00 |                  1 |                    1 | withholding        | 2024-01-01     |
-- | PPH23      | PPh Pasal 23 jasa 2%                   | pph23    |  2.00 |                  1 |                    1 | withholding        | 2009-01-01     |
-- | PPH42-SEWA | PPh Final sewa bangunan 10%            | pph4_2   | 10.00 |                  1 |                    1 | withholding        | 2017-01-01     |
-- +------------+----------------------------------------+----------+-------+--------------------+----------------------+--------------------+----------------+
--
-- Tabel referensi contoh data (akun dan status):
--
-- +------------+--------------------+-----------------------+-----------+
-- | tax_code   | sales_account_code | purchase_account_code | is_active |
-- +------------+--------------------+-----------------------+-----------+
-- | PPN12      | 2-1200             | 1-1500                | true      |
-- | PPN12-LUX  | 2-1200             | 1-1500                | true      |
-- | PPN12-INC  | 2-1200             | 1-1500                | true      |
-- | PPN11      | 2-1200             | 1-1500                | false     |
-- | PPN0       | 2-1200             | (kosong)              | true      |
-- | PPH21      | 2-1300             | (kosong)              | true      |
-- | PPH23      | 2-1310             | (kosong)              | true      |
-- | PPH42-SEWA | 2-1320             | (kosong)              | true      |
-- +------------+--------------------+-----------------------+-----------+
--
-- PPN11 dinonaktifkan: kode itu hanya dipakai untuk koreksi faktur sebelum
-- 2025. Contoh perhitungan PPN12 eksklusif (INV-202605-0003): harga setelah
-- diskon 2100000.00, DPP nilai lain = 2100000.00 x 11 / 12 = 1925000.00, PPN
-- 12% = 231000.00, total faktur 2331000.00. Contoh PPH23: tagihan jasa
-- perawatan 1500000.00 dipotong 2% = 30000.00, yang dibayar ke vendor
-- 1470000.00 (PAY-202605-0006) dan bukti potong diberikan ke vendor.
--
-- Contoh PPN12-INC di kasir: harga rak 111000.00 sudah termasuk PPN, maka
-- harga jual = 111000.00 / (1 + 12% x 11 / 12) = 100000.00, DPP nilai lain =
-- 100000.00 x 11 / 12 = 91666.67 dan PPN = 91666.67 x 12% = 11000.00.
-- Pembulatan per baris atau per struk harus sama dengan cara kasir mencetak
-- struk.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Dokumen menyalin tarif dan DPP ke barisnya sendiri (tax_percent dan
--    tax_base_amount di item) saat dibuat; perubahan tarif di master tidak
--    boleh mengubah faktur yang sudah terbit.
-- 2. Saat tarif berubah (PPN 10% ke 11% pada 1 April 2022), buat kode baru
--    dengan effective_date baru dan nonaktifkan kode lama setelah masa
--    transisi; kode lama tetap dipakai untuk koreksi faktur periode lama.
-- 3. Sejak 2025 tarif PPN 12%; untuk barang dan jasa yang bukan barang mewah
--    DPP-nya nilai lain sebesar 11/12 harga jual (PPN12), sehingga PPN-nya
--    sama dengan 11% dari harga jual. Barang mewah memakai DPP penuh
--    (PPN12-LUX). Faktur penjualan dan pembelian mencatat tarif 12.00 dan DPP
--    per baris seperti tercetak di faktur pajak; dokumen sebelum faktur
--    (quotation, sales_order, purchase_order) dan struk kasir boleh memakai
--    tarif efektif 11.00 karena nilai PPN-nya sama, kecuali selisih
--    pembulatan. Baris struk kasir tetap menyimpan kode pajaknya (PPN12) di
--    samping tarif efektif itu, agar laporan PPN per kode mencakup penjualan
--    kasir.
-- 4. PPh 21 tidak dihitung dari kolom rate: tarif efektif rata-rata (TER)
--    bergantung pada status PTKP dan penghasilan bruto, dihitung modul payroll
--    dari tabel TER tersendiri.
-- 5. Kode tax_code disimpan di dokumen tanpa foreign key; jangan hapus kode
--    yang pernah dipakai, set is_active = FALSE.
-- 6. Akun pajak ditulis sebagai kode chart_of_accounts tanpa foreign key agar
--    master pajak bisa di-seed sebelum bagan akun; aplikasi memvalidasi
--    kodenya saat posting jurnal.
-- 7. Pajak yang kita potong (PPH23, PPH42-SEWA) dicatat di baris pembayaran
--    (cash_payment_item: tax_code, tax_base_amount, tax_percent,
--    withholding_amount) dan dikreditkan ke sales_account_code kode pajaknya.
--    Penerima tanpa NPWP dipotong dengan tarif lebih tinggi (PPh 23: dua kali
--    lipat); tarif yang benar-benar dipakai disalin ke tax_percent baris.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
