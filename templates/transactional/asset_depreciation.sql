-- ============================================================================
-- ASSET DEPRECIATION TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Jadwal penyusutan aset tetap per periode fiskal: nilai buku
--              awal, beban penyusutan, akumulasi penyusutan dan nilai buku
--              akhir, beserta akun jurnal dan nomor jurnal saat diposting.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel asset_depreciation dan
--              diam-diam menghapus foreign key (dan view) tabel lain yang
--              merujuk ke asset_depreciation: di katalog ini tidak ada, tetapi
--              tabel Anda sendiri bisa saja. Di database berisi data, jangan
--              jalankan ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master asset dan fiscal_period harus sudah ada sebelum
-- script ini dijalankan. Urutan insert: satu baris per aset per periode,
-- dibuat oleh proses penyusutan bulanan setelah periode sebelumnya diposting,
-- karena opening_book_value periode ini adalah closing_book_value periode
-- sebelumnya.
--
-- Aset dan periode fiskal yang sudah punya baris penyusutan tidak bisa dihapus
-- (RESTRICT). account_code (akun beban) dan accumulated_account_code (akun
-- akumulasi penyusutan) disimpan sebagai kode dari master chart_of_accounts
-- tanpa foreign key, sama seperti kode akun di dokumen lain; isinya disalin
-- dari kelompok aset saat baris dibuat.
--
-- Relasi:
--   asset_id → asset.asset_id (RESTRICT, NOT NULL)
--   fiscal_period_id → fiscal_period.fiscal_period_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS asset_depreciation CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: asset_depreciation
-- Description: Beban penyusutan dan nilai buku satu aset dalam satu periode
-- ----------------------------------------------------------------------------
CREATE TABLE asset_depreciation (
    asset_depreciation_id    VARCHAR(36) PRIMARY KEY,
    asset_id                 VARCHAR(36) NOT NULL,
    fiscal_period_id         VARCHAR(36) NOT NULL,
    account_code             VARCHAR(20) NOT NULL,
    accumulated_account_code VARCHAR(20) NOT NULL,
    opening_book_value       NUMERIC(15,2) NOT NULL DEFAULT 0,
    depreciation_amount      NUMERIC(15,2) NOT NULL DEFAULT 0,
    accumulated_depreciation NUMERIC(15,2) NOT NULL DEFAULT 0,
    closing_book_value       NUMERIC(15,2) NOT NULL DEFAULT 0,
    journal_number           VARCHAR(20),
    status                   VARCHAR(20) NOT NULL DEFAULT 'draft',
    created_at               TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by               VARCHAR(70),
    updated_at               TIMESTAMP,
    updated_by               VARCHAR(70),

    CONSTRAINT uq_asset_depreciation_period UNIQUE (asset_id, fiscal_period_id),
    CONSTRAINT chk_asset_depreciation_amount CHECK (depreciation_amount >= 0),
    CONSTRAINT chk_asset_depreciation_book_value CHECK (closing_book_value >= 0),
    CONSTRAINT chk_asset_depreciation_status CHECK (status IN ('draft', 'posted')),

    CONSTRAINT fk_asset_depreciation_asset FOREIGN KEY (asset_id)
        REFERENCES asset(asset_id) ON DELETE RESTRICT,
    CONSTRAINT fk_asset_depreciation_fiscal_period FOREIGN KEY (fiscal_period_id)
        REFERENCES fiscal_period(fiscal_period_id) ON DELETE RESTRICT
);

CREATE INDEX idx_asset_depreciation_fiscal_period ON asset_depreciation(fiscal_period_id);
CREATE INDEX idx_asset_depreciation_status ON asset_depreciation(status);
CREATE INDEX idx_asset_depreciation_journal ON asset_depreciation(journal_number);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   asset_id                 : aset yang disusutkan; metode, umur manfaat dan
--                              nilai residu dibaca dari master asset
--   fiscal_period_id         : periode fiskal (bulan) penyusutan
--   account_code             : akun beban penyusutan yang didebit (6-1400
--                              Beban Penyusutan)
--   accumulated_account_code : akun akumulasi penyusutan yang dikredit, sesuai
--                              golongan aset: 1-2190 peralatan, 1-2290
--                              kendaraan, 1-2390 mesin
--   opening_book_value       : nilai buku awal periode = closing_book_value
--                              periode sebelumnya; untuk periode pertama =
--                              harga perolehan
--   depreciation_amount      : beban penyusutan periode ini; garis lurus =
--                              (harga perolehan - nilai residu) / umur manfaat
--                              dalam bulan
--   accumulated_depreciation : total penyusutan sejak perolehan sampai akhir
--                              periode ini
--   closing_book_value       : opening_book_value - depreciation_amount; tidak
--                              pernah di bawah nilai residu
--   journal_number           : nomor jurnal (JV-YYYYMM-NNNN) yang membukukan
--                              baris ini; kosong selama draft
--
-- Status workflow:
--   draft  → hasil hitung proses penyusutan; masih boleh dihitung ulang bila
--            data aset dikoreksi
--   posted → sudah dibukukan ke journal_entry; angka dikunci, koreksi lewat
--            jurnal penyesuaian
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   asset             : AST-0001, AST-0002, AST-0003, AST-0004
--   fiscal_period     : 2026-04 (closed), 2026-05 (open)
--   chart_of_accounts : 6-1400 Beban Penyusutan; 1-2190, 1-2290, 1-2390
--                       Akumulasi Penyusutan Peralatan, Kendaraan, Mesin
--                       (ditulis sebagai kode, tanpa foreign key)
--
-- Tabel referensi contoh data:
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +----------+---------------+--------------------------+--------------------+---------------------+--------------------------+--------------------+----------------+--------+
-- | asset    | fiscal_period | accumulated_account_code | opening_book_value | depreciation_amount | accumulated_depreciation | closing_book_value | journal_number | status |
-- +----------+---------------+--------------------------+--------------------+---------------------+--------------------------+--------------------+----------------+--------+
-- | AST-0001 | 2026-04       | 1-2190                   |        12187500.00 |           312500.00 |               3125000.00 |        11875000.00 | JV-202604-0045 | posted |
-- | AST-0002 | 2026-04       | 1-2390                   |       101250000.00 |          1250000.00 |              20000000.00 |       100000000.00 | JV-202604-0045 | posted |
-- | AST-0003 | 2026-04       | 1-2290                   |       231562500.00 |          2968750.00 |              56406250.00 |       228593750.00 | JV-202604-0045 | posted |
-- | AST-0004 | 2026-04       | 1-2190                   |         8050000.00 |           175000.00 |                525000.00 |         7875000.00 | JV-202604-0045 | posted |
-- | AST-0001 | 2026-05       | 1-2190                   |        11875000.00 |           312500.00 |               3437500.00 |        11562500.00 | (kosong)       | draft  |
-- | AST-0002 | 2026-05       | 1-2390                   |       100000000.00 |          1250000.00 |              21250000.00 |        98750000.00 | (kosong)       | draft  |
-- | AST-0003 | 2026-05       | 1-2290                   |       228593750.00 |          2968750.00 |              59375000.00 |       225625000.00 | (kosong)       | draft  |
-- | AST-0004 | 2026-05       | 1-2190                   |         7875000.00 |           175000.00 |                700000.00 |         7700000.00 | (kosong)       | draft  |
-- +----------+---------------+--------------------------+--------------------+---------------------+--------------------------+--------------------+----------------+--------+
--
-- Semua baris memakai account_code 6-1400 Beban Penyusutan.
--
-- Semua aset memakai garis lurus tanpa nilai sisa dan mulai disusutkan pada
-- bulan perolehan (lihat contoh master asset). AST-0001 diperoleh 2025-07-01:
-- 15000000.00 / 48 = 312500.00 per bulan; Juli 2025 s.d. Maret 2026 = 9 bulan
-- (2812500.00), jadi April dibuka dengan nilai buku 12187500.00. AST-0003
-- (Oktober 2024, 2968750.00 per bulan) ditutup Mei 2026 pada 285000000.00 - 20
-- x 2968750.00 = 225625000.00. Jurnal JV-202604-0045 membukukan keempat baris
-- April: debit 6-1400 4706250.00, kredit 1-2190 487500.00 (AST-0001 dan
-- AST-0004), 1-2290 2968750.00 (AST-0003) dan 1-2390 1250000.00 (AST-0002).
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. opening_book_value, accumulated_depreciation dan closing_book_value
--    adalah nilai berantai: baris periode ini dihitung dari baris periode
--    sebelumnya. Jalankan proses penyusutan berurutan per periode dan jangan
--    membuat periode baru sebelum periode lalu posted.
-- 2. Metode saldo menurun (declining balance) memakai rumus
--    depreciation_amount = opening_book_value x tarif per bulan; struktur
--    tabel tidak berubah, hanya rumus di proses penyusutan.
-- 3. Aturan closing_book_value = opening_book_value - depreciation_amount
--    melibatkan beberapa kolom sehingga tidak ditulis sebagai CHECK; proses
--    penyusutan yang menjaganya, dan bulan terakhir dibulatkan agar nilai buku
--    tepat mencapai nilai residu.
-- 4. Posting mengubah status draft menjadi posted dan mengisi journal_number
--    dalam satu transaksi database dengan pembuatan journal_entry, agar tidak
--    ada baris posted tanpa jurnal.
-- 5. Periode fiskal yang closed atau locked tidak boleh menerima baris baru
--    atau perubahan; cek fiscal_period.status sebelum menghitung ulang.
-- 6. Aset yang dijual atau dihapus di tengah tahun berhenti disusutkan mulai
--    periode berikutnya; nilai buku terakhir menjadi dasar laba/rugi pelepasan
--    aset.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
