-- ============================================================================
-- CHART OF ACCOUNTS TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Bagan akun (Chart of Accounts) berjenjang untuk buku besar:
--              kode akun, tipe akun, saldo normal, akun induk, level dan
--              penanda akun header yang tidak bisa diposting.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel chart_of_accounts dan
--              diam-diam menghapus foreign key (dan view) tabel lain yang
--              merujuk ke chart_of_accounts: di katalog ini 4 foreign key, di
--              tabel journal_entry_item, expense_claim_item,
--              bank_reconciliation, petty_cash_item. Skrip ini tidak
--              membuatnya kembali. Di database berisi data, jangan jalankan
--              ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS chart_of_accounts CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: chart_of_accounts
-- Description: Daftar akun buku besar dengan hierarki induk-anak
-- ----------------------------------------------------------------------------
CREATE TABLE chart_of_accounts (
    account_id          VARCHAR(36) PRIMARY KEY,
    account_code        VARCHAR(20) NOT NULL,
    account_name        VARCHAR(100) NOT NULL,
    account_type        VARCHAR(20) NOT NULL,
    normal_balance      VARCHAR(10) NOT NULL,
    parent_account_code VARCHAR(20),
    account_level       INTEGER NOT NULL DEFAULT 1,
    is_header           BOOLEAN NOT NULL DEFAULT FALSE,
    currency_code       VARCHAR(10) NOT NULL DEFAULT 'IDR',
    is_active           BOOLEAN NOT NULL DEFAULT TRUE,
    created_at          TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by          VARCHAR(70),
    updated_at          TIMESTAMP,
    updated_by          VARCHAR(70),

    CONSTRAINT uq_chart_of_accounts_code UNIQUE (account_code),
    CONSTRAINT chk_chart_of_accounts_type CHECK (account_type IN ('asset', 'liability', 'equity', 'revenue', 'expense')),
    CONSTRAINT chk_chart_of_accounts_normal_balance CHECK (normal_balance IN ('debit', 'credit')),
    CONSTRAINT chk_chart_of_accounts_level CHECK (account_level >= 1 AND account_level <= 5)
);

CREATE INDEX idx_chart_of_accounts_name ON chart_of_accounts(account_name);
CREATE INDEX idx_chart_of_accounts_type ON chart_of_accounts(account_type);
CREATE INDEX idx_chart_of_accounts_parent ON chart_of_accounts(parent_account_code);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   account_id          : primary key tabel ini (bukan chart_of_accounts_id);
--                         foreign key di jurnal dan dokumen keuangan memakai
--                         nama kolom account_id
--   account_code        : kode akun format D-DDDD, digit pertama menunjukkan
--                         kelompok (1 aset, 2 liabilitas, 3 ekuitas, 4
--                         pendapatan, 5 HPP, 6 beban); unik
--   account_type        : asset, liability, equity, revenue atau expense;
--                         menentukan posisi akun di neraca atau laba rugi
--   normal_balance      : debit atau credit; sisi yang menambah saldo akun.
--                         Akun kontra memakai sisi kebalikan kelompoknya
--                         (akumulasi penyusutan: credit)
--   parent_account_code : kode akun induk; kosong untuk akun level 1
--   account_level       : kedalaman akun dalam hierarki, 1 untuk akun paling
--                         atas
--   is_header           : TRUE untuk akun induk yang hanya menjumlah
--                         anak-anaknya; jurnal tidak boleh diposting ke akun
--                         header
--   currency_code       : mata uang akun; akun bank valas (misalnya rekening
--                         USD) memakai kode mata uangnya, akun lain IDR
--
-- Tabel referensi contoh data:
--
-- +--------------+--------------------------------+--------------+----------------+---------------------+-----------+
-- | account_code | account_name                   | account_type | normal_balance | parent_account_code | is_header |
-- +--------------+--------------------------------+--------------+----------------+---------------------+-----------+
-- | 1-0000       | ASET                           | asset        | debit          | (kosong)            | true      |
-- | 1-1000       | Aset Lancar                    | asset        | debit          | 1-0000              | true      |
-- | 1-1100       | Kas                            | asset        | debit          | 1-1000              | false     |
-- | 1-1110       | Kas Kecil                      | asset        | debit          | 1-1000              | false     |
-- | 1-1200       | Bank BCA                       | asset        | debit          | 1-1000              | false     |
-- | 1-1210       | Bank Mandiri                   | asset        | debit          | 1-1000              | false     |
-- | 1-1300       | Piutang Usaha                  | asset        | debit          | 1-1000              | false     |
-- | 1-1310       | Piutang Karyawan               | asset        | debit          | 1-1000              | false     |
-- | 1-1400       | Persediaan Barang              | asset        | debit          | 1-1000              | false     |
-- | 1-1500       | PPN Masukan                    | asset        | debit          | 1-1000              | false     |
-- | 1-2000       | Aset Tetap                     | asset        | debit          | 1-0000              | true      |
-- | 1-2100       | Peralatan Kantor               | asset        | debit          | 1-2000              | false     |
-- | 1-2190       | Akumulasi Penyusutan Peralatan | asset        | credit         | 1-2000              | false     |
-- | 1-2200       | Kendaraan                      | asset        | debit          | 1-2000              | false     |
-- | 1-2290       | Akumulasi Penyusutan Kendaraan | asset        | credit         | 1-2000              | false     |
-- | 1-2300       | Mesin                          | asset        | debit          | 1-2000              | false     |
-- | 1-2390       | Akumulasi Penyusutan Mesin     | asset        | credit         | 1-2000              | false     |
-- | 2-0000       | LIABILITAS                     | liability    | credit         | (kosong)            | true      |
-- | 2-1000       | Liabilitas Jangka Pendek       | liability    | credit         | 2-0000              | true      |
-- | 2-1100       | Utang Usaha                    | liability    | credit         | 2-1000              | false     |
-- | 2-1110       | Barang Diterima Belum Ditagih  | liability    | credit         | 2-1000              | false     |
-- | 2-1200       | PPN Keluaran                   | liability    | credit         | 2-1000              | false     |
-- | 2-1300       | Utang PPh 21                   | liability    | credit         | 2-1000              | false     |
-- | 2-1310       | Utang PPh 23                   | liability    | credit         | 2-1000              | false     |
-- | 2-1320       | Utang PPh Pasal 4 ayat 2       | liability    | credit         | 2-1000              | false     |
-- | 2-1400       | Utang BPJS Ketenagakerjaan     | liability    | credit         | 2-1000              | false     |
-- | 2-1410       | Utang BPJS Kesehatan           | liability    | credit         | 2-1000              | false     |
-- | 3-0000       | EKUITAS                        | equity       | credit         | (kosong)            | true      |
-- | 3-1000       | Modal Disetor                  | equity       | credit         | 3-0000              | false     |
-- | 4-0000       | PENDAPATAN                     | revenue      | credit         | (kosong)            | true      |
-- | 4-1000       | Penjualan                      | revenue      | credit         | 4-0000              | false     |
-- | 4-2000       | Retur Penjualan                | revenue      | debit          | 4-0000              | false     |
-- | 5-0000       | HARGA POKOK                    | expense      | debit          | (kosong)            | true      |
-- | 5-1000       | Harga Pokok Penjualan          | expense      | debit          | 5-0000              | false     |
-- | 6-0000       | BEBAN OPERASIONAL              | expense      | debit          | (kosong)            | true      |
-- | 6-1000       | Beban Umum dan Administrasi    | expense      | debit          | 6-0000              | true      |
-- | 6-1100       | Beban Gaji                     | expense      | debit          | 6-1000              | false     |
-- | 6-1110       | Beban Iuran BPJS Perusahaan    | expense      | debit          | 6-1000              | false     |
-- | 6-1200       | Beban Transportasi             | expense      | debit          | 6-1000              | false     |
-- | 6-1300       | Beban Alat Tulis Kantor        | expense      | debit          | 6-1000              | false     |
-- | 6-1400       | Beban Penyusutan               | expense      | debit          | 6-1000              | false     |
-- | 6-1500       | Beban Pemeliharaan             | expense      | debit          | 6-1000              | false     |
-- | 6-1600       | Selisih Persediaan             | expense      | debit          | 6-1000              | false     |
-- +--------------+--------------------------------+--------------+----------------+---------------------+-----------+
--
-- Semua baris memakai currency_code IDR dan is_active = true. Akun level 3 dan
-- akun level 2 yang bukan header adalah akun posting yang dipakai contoh data
-- template transaksi: 1-1300 untuk piutang faktur penjualan, 6-1600 untuk
-- selisih stock opname, 2-1110 untuk barang yang sudah diterima tetapi
-- fakturnya belum dicatat, 2-1310 dan 2-1320 untuk PPh yang dipotong saat
-- membayar jasa atau sewa, dan 2-1300, 2-1400, 2-1410, 1-1310 serta 6-1110
-- untuk jurnal payroll. Setiap golongan aset tetap punya pasangan akun aset
-- dan akumulasi penyusutannya sendiri (1-2100/1-2190, 1-2200/1-2290,
-- 1-2300/1-2390), dengan 6-1400 sebagai akun bebannya. Utang BPJS dipecah dua
-- karena iurannya disetor ke dua badan yang berbeda. Baris 4-2000 dan ketiga
-- akun akumulasi penyusutan adalah akun kontra: saldo normalnya kebalikan
-- kelompoknya.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Hierarki disimpan sebagai parent_account_code, bukan foreign key ke tabel
--    sendiri: urutan seed bebas dan kode akun mudah dibaca di file impor.
--    Aplikasi memvalidasi bahwa kode induk ada, is_header = TRUE, dan bertipe
--    sama dengan anaknya.
-- 2. account_level harus sama dengan level induk + 1; aturan lintas baris ini
--    dijaga aplikasi. Laporan neraca dan laba rugi berjenjang disusun dengan
--    recursive query (WITH RECURSIVE) dari parent_account_code.
-- 3. Jurnal hanya boleh diposting ke akun dengan is_header = FALSE. Saldo akun
--    header adalah jumlah saldo anak-anaknya dan tidak disimpan.
-- 4. Akun yang sudah dipakai jurnal tidak boleh dihapus atau diganti tipenya;
--    foreign key account_id di journal_entry_item memakai ON DELETE RESTRICT.
--    Nonaktifkan dengan is_active = FALSE.
-- 5. Jangan mengganti account_code setelah akun dipakai: beberapa master dan
--    dokumen (tax, asset, stock_adjustment, asset_depreciation) menyimpan
--    kode akun sebagai teks tanpa foreign key.
-- 6. Susunan kode mengikuti kebiasaan SAK Indonesia; sesuaikan dengan bagan
--    akun perusahaan Anda, tetapi pertahankan pola satu digit kelompok di
--    depan agar laporan bisa dikelompokkan dengan LEFT(account_code, 1).
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
