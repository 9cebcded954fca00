-- ============================================================================
-- FISCAL PERIOD TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Periode fiskal bulanan untuk posting akuntansi, payroll dan
--              penyusutan, dengan status buka/tutup buku dan kunci permanen
--              setelah laporan dilaporkan.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel fiscal_period dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              fiscal_period: di katalog ini 2 foreign key, di tabel payroll,
--              asset_depreciation. Skrip ini tidak membuatnya kembali. Di
--              database berisi data, jangan jalankan ulang skrip ini; ubah
--              tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS fiscal_period CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: fiscal_period
-- Description: Satu baris per bulan buku dengan rentang tanggal dan statusnya
-- ----------------------------------------------------------------------------
CREATE TABLE fiscal_period (
    fiscal_period_id VARCHAR(36) PRIMARY KEY,
    period_code      VARCHAR(20) NOT NULL,
    period_name      VARCHAR(50) NOT NULL,
    fiscal_year      INTEGER NOT NULL,
    period_month     INTEGER NOT NULL,
    start_date       DATE NOT NULL,
    end_date         DATE NOT NULL,
    status           VARCHAR(20) NOT NULL DEFAULT 'open',
    closed_at        TIMESTAMP,
    closed_by        VARCHAR(70),
    created_at       TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by       VARCHAR(70),
    updated_at       TIMESTAMP,
    updated_by       VARCHAR(70),

    CONSTRAINT uq_fiscal_period_code UNIQUE (period_code),
    CONSTRAINT uq_fiscal_period_year_month UNIQUE (fiscal_year, period_month),
    CONSTRAINT chk_fiscal_period_year CHECK (fiscal_year >= 2000),
    CONSTRAINT chk_fiscal_period_month CHECK (period_month >= 1 AND period_month <= 12),
    CONSTRAINT chk_fiscal_period_status CHECK (status IN ('open', 'closed', 'locked'))
);

CREATE INDEX idx_fiscal_period_start_date ON fiscal_period(start_date);
CREATE INDEX idx_fiscal_period_status ON fiscal_period(status);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   period_code  : kode periode YYYY-MM (2026-05), unik; dipakai sebagai
--                  kode di journal_entry.period_code dan di laporan
--   period_name  : nama periode untuk tampilan dan judul laporan (Mei 2026)
--   fiscal_year  : tahun buku; untuk perusahaan dengan tahun buku
--                  Januari-Desember sama dengan tahun kalender
--   period_month : nomor periode dalam tahun buku (1 sampai 12), unik
--                  bersama fiscal_year
--   end_date     : tanggal terakhir periode; tanggal transaksi menentukan
--                  periodenya: start_date <= tanggal <= end_date
--   status       : open, closed atau locked (lihat status workflow)
--   closed_at    : waktu tutup buku terakhir (WIB)
--
-- Status workflow:
--   open   → transaksi boleh diposting ke periode ini (jurnal, payroll,
--            penyusutan, mutasi stok)
--   closed → tutup buku bulanan: posting baru ditolak; finance manager
--            masih boleh membuka kembali (reopen) untuk koreksi, dan
--            setiap reopen tercatat di audit_log
--   locked → dikunci permanen setelah SPT Masa dilaporkan atau laporan
--            keuangan diaudit; tidak bisa dibuka lagi, koreksi masuk ke
--            periode open berikutnya
--
-- Tabel referensi contoh data:
--
-- +-------------+---------------+--------------+------------+------------+--------+------------------+----------------+
-- | period_code | period_name   | period_month | start_date | end_date   | status | closed_at        | closed_by      |
-- +-------------+---------------+--------------+------------+------------+--------+------------------+----------------+
-- | 2026-01     | Januari 2026  |            1 | 2026-01-01 | 2026-01-31 | locked | 2026-02-06 16:45 | siti.rahmawati |
-- | 2026-02     | Februari 2026 |            2 | 2026-02-01 | 2026-02-28 | locked | 2026-03-06 17:10 | siti.rahmawati |
-- | 2026-03     | Maret 2026    |            3 | 2026-03-01 | 2026-03-31 | locked | 2026-04-08 15:20 | siti.rahmawati |
-- | 2026-04     | April 2026    |            4 | 2026-04-01 | 2026-04-30 | closed | 2026-05-08 17:30 | siti.rahmawati |
-- | 2026-05     | Mei 2026      |            5 | 2026-05-01 | 2026-05-31 | open   | (kosong)         | (kosong)       |
-- | 2026-06     | Juni 2026     |            6 | 2026-06-01 | 2026-06-30 | open   | (kosong)         | (kosong)       |
-- +-------------+---------------+--------------+------------+------------+--------+------------------+----------------+
--
-- Transaksi sampel katalog bertanggal Mei 2026, sehingga semuanya masuk ke
-- periode 2026-05 yang masih open. April 2026 sudah closed: faktur
-- bertanggal 2026-04-28 yang baru diinput pada 2026-05-10 ditolak, kecuali
-- periode dibuka kembali atau transaksinya diberi tanggal Mei.
-- Periode Juni sudah dibuat lebih dulu agar transaksi yang dijadwalkan
-- (penyusutan, payroll) bisa disiapkan sebelum bulan berjalan.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Setiap posting (jurnal, payroll, asset_depreciation) memeriksa status
--    periode dari tanggal transaksinya di service, dalam transaksi database
--    yang sama: periode closed atau locked ditolak.
-- 2. Aturan start_date <= end_date dan "rentang tanggal antar periode tidak
--    boleh tumpang tindih atau berlubang" melibatkan beberapa baris; buat
--    periode lewat fungsi generate per tahun (12 baris sekaligus), bukan
--    input manual.
-- 3. Tutup buku berurutan: periode N hanya boleh closed bila periode N-1
--    sudah closed atau locked; locked juga berurutan.
-- 4. Periode yang sudah dipakai payroll atau asset_depreciation tidak bisa
--    dihapus (foreign key ON DELETE RESTRICT dari tabel itu); periode yang
--    salah dibuat diperbaiki selama belum ada transaksi.
-- 5. Untuk tahun buku tidak sama dengan kalender (April-Maret), fiscal_year
--    dan period_month mengikuti penomoran tahun buku (April = periode 1),
--    sedangkan period_code tetap YYYY-MM kalender agar mudah dibaca.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
