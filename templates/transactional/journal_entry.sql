-- ============================================================================
-- JOURNAL ENTRY TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Jurnal umum double-entry: header berisi tanggal, periode fiskal,
--              sumber dokumen dan total debit/kredit; item berisi baris debit
--              atau kredit per akun dengan cost center. Jurnal hanya bisa
--              di-posting bila seimbang.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel journal_entry dan
--              journal_entry_item dan diam-diam menghapus foreign key (dan
--              view) tabel lain yang merujuk ke keduanya: di katalog ini tidak
--              ada, tetapi tabel Anda sendiri bisa saja. Di database berisi
--              data, jangan jalankan ulang skrip ini; ubah tabel dengan ALTER
--              TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master chart_of_accounts harus sudah ada sebelum script ini
-- dijalankan; journal_entry dibuat sebelum journal_entry_item. Urutan insert:
-- header jurnal lebih dulu, lalu baris-barisnya. Menghapus journal_entry ikut
-- menghapus semua barisnya (CASCADE); akun yang sudah dipakai jurnal tidak bisa
-- dihapus (RESTRICT).
-- Satu-satunya foreign key header menunjuk ke tabelnya sendiri:
-- reversed_journal_id pada jurnal pembalik menunjuk jurnal yang dibaliknya,
-- sehingga jurnal yang sudah punya pembalik tidak bisa dihapus (RESTRICT).
-- period_code disimpan sebagai kode periode fiskal (2026-05) dan
-- source_number sebagai nomor dokumen sumber (INV-202605-0001) tanpa
-- constraint, karena satu tabel jurnal menampung dokumen dari banyak modul.
-- cost_center_code di item memakai kode departemen (DEPT-SLS) dengan alasan
-- yang sama.
--
-- Relasi journal_entry:
--   reversed_journal_id → journal_entry.journal_entry_id (RESTRICT, nullable)
--
-- Relasi journal_entry_item:
--   journal_entry_id → journal_entry.journal_entry_id (CASCADE, NOT NULL)
--   account_id → chart_of_accounts.account_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS journal_entry_item CASCADE;
DROP TABLE IF EXISTS journal_entry CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: journal_entry (HEADER)
-- Description: Header jurnal umum
-- ----------------------------------------------------------------------------
CREATE TABLE journal_entry (
    journal_entry_id    VARCHAR(36) PRIMARY KEY,
    journal_number      VARCHAR(20) NOT NULL,
    journal_date        DATE NOT NULL DEFAULT CURRENT_DATE,
    period_code         VARCHAR(20) NOT NULL,
    source_type         VARCHAR(20) NOT NULL DEFAULT 'manual',
    source_number       VARCHAR(20),
    reversed_journal_id VARCHAR(36),
    description         VARCHAR(255) NOT NULL,
    total_debit         NUMERIC(15,2) NOT NULL DEFAULT 0,
    total_credit        NUMERIC(15,2) NOT NULL DEFAULT 0,
    status              VARCHAR(20) NOT NULL DEFAULT 'draft',
    posted_by           VARCHAR(70),
    created_at          TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by          VARCHAR(70),
    updated_at          TIMESTAMP,
    updated_by          VARCHAR(70),

    CONSTRAINT uq_journal_entry_number UNIQUE (journal_number),
    CONSTRAINT uq_journal_entry_reversed_journal UNIQUE (reversed_journal_id),
    CONSTRAINT chk_journal_entry_source_type CHECK (source_type IN ('manual', 'sales', 'purchase', 'cash', 'inventory', 'payroll', 'asset')),
    CONSTRAINT chk_journal_entry_total_debit CHECK (total_debit >= 0),
    CONSTRAINT chk_journal_entry_total_credit CHECK (total_credit >= 0),
    CONSTRAINT chk_journal_entry_status CHECK (status IN ('draft', 'posted', 'reversed')),

    CONSTRAINT fk_journal_entry_reversed_journal FOREIGN KEY (reversed_journal_id)
        REFERENCES journal_entry(journal_entry_id) ON DELETE RESTRICT
);

CREATE INDEX idx_journal_entry_date ON journal_entry(journal_date);
CREATE INDEX idx_journal_entry_period ON journal_entry(period_code);
CREATE INDEX idx_journal_entry_status ON journal_entry(status);
CREATE INDEX idx_journal_entry_source ON journal_entry(source_type, source_number);

-- ----------------------------------------------------------------------------
-- Table: journal_entry_item (DETAIL)
-- Description: Baris debit atau kredit satu akun dalam jurnal
-- ----------------------------------------------------------------------------
CREATE TABLE journal_entry_item (
    journal_entry_item_id VARCHAR(36) PRIMARY KEY,
    journal_entry_id      VARCHAR(36) NOT NULL,
    line_no               INTEGER NOT NULL,
    account_id            VARCHAR(36) NOT NULL,
    description           VARCHAR(255),
    debit                 NUMERIC(15,2) NOT NULL DEFAULT 0,
    credit                NUMERIC(15,2) NOT NULL DEFAULT 0,
    cost_center_code      VARCHAR(20),
    created_at            TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by            VARCHAR(70),
    updated_at            TIMESTAMP,
    updated_by            VARCHAR(70),

    CONSTRAINT uq_journal_entry_item_line UNIQUE (journal_entry_id, line_no),
    CONSTRAINT chk_journal_entry_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_journal_entry_item_debit CHECK (debit >= 0),
    CONSTRAINT chk_journal_entry_item_credit CHECK (credit >= 0),

    CONSTRAINT fk_journal_entry_item_header FOREIGN KEY (journal_entry_id)
        REFERENCES journal_entry(journal_entry_id) ON DELETE CASCADE,
    CONSTRAINT fk_journal_entry_item_account FOREIGN KEY (account_id)
        REFERENCES chart_of_accounts(account_id) ON DELETE RESTRICT
);

CREATE INDEX idx_journal_entry_item_account ON journal_entry_item(account_id);
CREATE INDEX idx_journal_entry_item_cost_center ON journal_entry_item(cost_center_code);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama journal_entry:
--   journal_number      : nomor jurnal, format JV-YYYYMM-NNNN, unik; dibuat
--                         aplikasi saat jurnal pertama kali disimpan
--   journal_date        : tanggal pembukuan; harus jatuh di dalam period_code
--   period_code         : kode periode fiskal (2026-05); periode berstatus
--                         closed atau locked menolak jurnal baru dan posting
--   source_type         : asal jurnal: manual (diinput akuntan) atau modul yang
--                         membuatnya otomatis (sales, purchase, cash,
--                         inventory, payroll, asset)
--   source_number       : nomor dokumen sumber (INV-202605-0001,
--                         RCV-202605-0001); kosong untuk jurnal manual
--   reversed_journal_id : hanya diisi pada jurnal pembalik: jurnal asli yang
--                         dibaliknya; unik, sehingga satu jurnal hanya bisa
--                         dibalik sekali. Kosong untuk jurnal biasa
--   total_debit         : jumlah debit semua baris; total_credit = jumlah
--                         credit semua baris
--   posted_by           : username yang memposting; kosong selama draft
--
-- Penjelasan kolom utama journal_entry_item:
--   account_id       : akun buku besar yang didebit atau dikredit; hanya akun
--                      detail (bukan akun induk) yang boleh dipakai
--   debit            : nilai debit dalam IDR; 0 bila baris ini baris kredit
--   credit           : nilai kredit dalam IDR; 0 bila baris ini baris debit
--   cost_center_code : kode departemen penanggung biaya (DEPT-SLS, DEPT-FIN);
--                      diisi untuk akun beban dan pendapatan
--
-- Status workflow (header):
--   draft    → disusun; boleh tidak seimbang, diubah atau dihapus, belum masuk
--              buku besar
--   posted   → total_debit = total_credit, masuk buku besar dan laporan; tidak
--              boleh diubah lagi
--   reversed → dibatalkan dengan jurnal pembalik (baris sama, debit dan kredit
--              ditukar, reversed_journal_id menunjuk jurnal ini) yang
--              berstatus posted; jurnal asli tetap disimpan
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   chart_of_accounts : 1-1200, 1-1300, 2-1100, 2-1200, 4-1000, 6-1200,
--                       6-1300, 6-1500
--   fiscal_period     : 2026-05 (open; ditulis sebagai kode di period_code,
--                       tanpa foreign key)
--
-- Tabel referensi contoh data (journal_entry):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +----------------+--------------+-------------+-----------------+------------------+----------------------------+-------------+--------------+----------+
-- | journal_number | journal_date | source_type | source_number   | reversed_journal | description                | total_debit | total_credit | status   |
-- +----------------+--------------+-------------+-----------------+------------------+----------------------------+-------------+--------------+----------+
-- | JV-202605-0001 | 2026-05-08   | sales       | INV-202605-0001 | (kosong)         | Penjualan ke CUST-0001     |  8044725.00 |   8044725.00 | posted   |
-- | JV-202605-0002 | 2026-05-22   | cash        | RCV-202605-0001 | (kosong)         | Pelunasan INV-202605-0001  |  8044725.00 |   8044725.00 | posted   |
-- | JV-202605-0003 | 2026-05-27   | cash        | PAY-202605-0001 | (kosong)         | Pelunasan PINV-202605-0001 | 24087000.00 |  24087000.00 | posted   |
-- | JV-202605-0004 | 2026-05-29   | manual      | (kosong)        | (kosong)         | Koreksi pembelian ATK      |   250000.00 |         0.00 | draft    |
-- | JV-202605-0005 | 2026-05-29   | manual      | (kosong)        | (kosong)         | Reklas servis mobil box    |   750000.00 |    750000.00 | reversed |
-- | JV-202605-0006 | 2026-05-29   | manual      | (kosong)        | JV-202605-0005   | Pembalik JV-202605-0005    |   750000.00 |    750000.00 | posted   |
-- +----------------+--------------+-------------+-----------------+------------------+----------------------------+-------------+--------------+----------+
--
-- Semua contoh masuk period_code 2026-05.
--
-- Tabel referensi contoh data (journal_entry_item):
--
-- +----------------+---------+---------+---------------------------+-------------+-------------+------------------+
-- | journal_entry  | line_no | account | description               | debit       | credit      | cost_center_code |
-- +----------------+---------+---------+---------------------------+-------------+-------------+------------------+
-- | JV-202605-0001 |       1 | 1-1300  | Piutang CUST-0001         |  8044725.00 |        0.00 | (kosong)         |
-- | JV-202605-0001 |       2 | 4-1000  | Penjualan INV-202605-0001 |        0.00 |  7247500.00 | DEPT-SLS         |
-- | JV-202605-0001 |       3 | 2-1200  | PPN Keluaran 12%          |        0.00 |   797225.00 | (kosong)         |
-- | JV-202605-0002 |       1 | 1-1200  | Transfer masuk BCA        |  8044725.00 |        0.00 | (kosong)         |
-- | JV-202605-0002 |       2 | 1-1300  | Pelunasan piutang         |        0.00 |  8044725.00 | (kosong)         |
-- | JV-202605-0003 |       1 | 2-1100  | Utang SUPP-0001           | 24087000.00 |        0.00 | (kosong)         |
-- | JV-202605-0003 |       2 | 1-1200  | Transfer keluar BCA       |        0.00 | 24087000.00 | (kosong)         |
-- | JV-202605-0004 |       1 | 6-1300  | Kertas HVS dibeli tunai   |   250000.00 |        0.00 | DEPT-FIN         |
-- +----------------+---------+---------+---------------------------+-------------+-------------+------------------+
--
-- Tabel referensi contoh data (journal_entry_item, jurnal dan pembaliknya):
--
-- +----------------+---------+---------+--------------------------------+-----------+-----------+------------------+
-- | journal_entry  | line_no | account | description                    | debit     | credit    | cost_center_code |
-- +----------------+---------+---------+--------------------------------+-----------+-----------+------------------+
-- | JV-202605-0005 |       1 | 6-1500  | Servis mobil box B 9123 KJT    | 750000.00 |      0.00 | DEPT-WHS         |
-- | JV-202605-0005 |       2 | 6-1200  | Reklas dari beban transportasi |      0.00 | 750000.00 | DEPT-WHS         |
-- | JV-202605-0006 |       1 | 6-1200  | Pembalik JV-202605-0005        | 750000.00 |      0.00 | DEPT-WHS         |
-- | JV-202605-0006 |       2 | 6-1500  | Pembalik JV-202605-0005        |      0.00 | 750000.00 | DEPT-WHS         |
-- +----------------+---------+---------+--------------------------------+-----------+-----------+------------------+
--
-- Perhitungan JV-202605-0001: debit 8044725.00 = kredit 7247500.00 + 797225.00;
-- angka mengikuti faktur INV-202605-0001 (subtotal 7247500.00, PPN 12% atas
-- DPP 11/12 797225.00).
-- JV-202605-0003 dibuat otomatis saat PAY-202605-0001 di-posting. Jurnal
-- penyusutan aset (source_type asset) dibuat saat asset_depreciation satu
-- periode di-posting, satu jurnal untuk semua aset periode itu.
-- JV-202605-0004 masih draft dan belum seimbang (baris kredit 1-1100 Kas belum
-- ditambahkan), sehingga belum bisa di-posting.
-- JV-202605-0005 memindahkan biaya servis mobil box dari 6-1200 ke 6-1500
-- dengan nilai yang salah (seharusnya 570000.00). Karena sudah posted, jurnal
-- itu tidak diubah: JV-202605-0006 membalik semua barisnya dengan debit dan
-- kredit ditukar dan reversed_journal_id = JV-202605-0005, lalu status
-- JV-202605-0005 menjadi reversed; reklas yang benar dibuat sebagai jurnal
-- baru.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Setiap jurnal posted wajib seimbang: total_debit = total_credit dan
--    keduanya sama dengan jumlah baris. Aturan lintas kolom dan lintas tabel
--    ini tidak bisa ditulis sebagai CHECK; periksa di aplikasi dalam transaksi
--    yang sama dengan perubahan status.
-- 2. Satu baris hanya berisi debit atau kredit: tepat satu dari keduanya > 0
--    dan yang lain 0. Aturan dua kolom ini divalidasi di aplikasi.
-- 3. Jurnal posted tidak pernah diubah atau dihapus. Koreksi dilakukan dengan
--    jurnal pembalik yang reversed_journal_id-nya menunjuk jurnal asli, dan
--    status jurnal asli menjadi reversed dalam transaksi database yang sama;
--    lalu jurnal baru yang benar. uq_journal_entry_reversed_journal menjamin
--    satu jurnal hanya dibalik sekali, juga bila dua pengguna membaliknya
--    bersamaan. Bila periode jurnal asli sudah closed, jurnal pembalik
--    bertanggal di periode terbuka berikutnya.
-- 4. Hapus jurnal hanya selama status draft; baris ikut terhapus karena
--    fk_journal_entry_item_header memakai ON DELETE CASCADE.
-- 5. Jurnal otomatis dari modul lain diisi source_type dan source_number; index
--    idx_journal_entry_source menemukan jurnal sebuah dokumen saat dokumen itu
--    dibatalkan.
-- 6. Periksa status periode fiskal (period_code) sebelum insert dan posting:
--    periode closed atau locked menolak jurnal baru; jurnal penyesuaian sesudah
--    tutup buku masuk ke periode terbuka berikutnya.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
