-- ============================================================================
-- LEAVE REQUEST TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Pengajuan cuti karyawan (cuti tahunan, sakit, melahirkan,
--              menikah, duka, tanpa upah) dengan periode, jumlah hari kerja,
--              alasan dan persetujuan atasan.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel leave_request dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              leave_request: di katalog ini tidak ada, tetapi tabel Anda
--              sendiri bisa saja. Di database berisi data, jangan jalankan
--              ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master employee harus sudah ada sebelum script ini
-- dijalankan. Urutan insert: karyawan lebih dulu, lalu pengajuan cutinya.
-- Karyawan yang masih punya riwayat cuti tidak bisa dihapus (RESTRICT);
-- nonaktifkan saja.
-- Penyetuju disimpan sebagai username di approved_by, bukan foreign key, karena
-- persetujuan bisa diberikan atasan langsung, atasan pengganti atau HR; rantai
-- approval bertingkat diatur di modul approval_request.
--
-- Relasi:
--   employee_id → employee.employee_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS leave_request CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: leave_request
-- Description: Pengajuan cuti per karyawan
-- ----------------------------------------------------------------------------
CREATE TABLE leave_request (
    leave_request_id VARCHAR(36) PRIMARY KEY,
    request_number   VARCHAR(20) NOT NULL,
    request_date     DATE NOT NULL DEFAULT CURRENT_DATE,
    employee_id      VARCHAR(36) NOT NULL,
    leave_type       VARCHAR(20) NOT NULL,
    start_date       DATE NOT NULL,
    end_date         DATE NOT NULL,
    total_days       NUMERIC(5,1) NOT NULL,
    reason           VARCHAR(255),
    attachment_url   VARCHAR(255),
    status           VARCHAR(20) NOT NULL DEFAULT 'draft',
    approved_by      VARCHAR(70),
    approved_at      TIMESTAMP,
    rejection_reason VARCHAR(500),
    created_at       TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by       VARCHAR(70),
    updated_at       TIMESTAMP,
    updated_by       VARCHAR(70),

    CONSTRAINT uq_leave_number UNIQUE (request_number),
    CONSTRAINT chk_leave_type CHECK (leave_type IN ('annual', 'sick', 'maternity', 'marriage', 'bereavement', 'unpaid')),
    CONSTRAINT chk_leave_total_days CHECK (total_days > 0),
    CONSTRAINT chk_leave_status CHECK (status IN ('draft', 'submitted', 'approved', 'rejected', 'cancelled')),

    CONSTRAINT fk_leave_employee FOREIGN KEY (employee_id)
        REFERENCES employee(employee_id) ON DELETE RESTRICT
);

CREATE INDEX idx_leave_employee ON leave_request(employee_id);
CREATE INDEX idx_leave_period ON leave_request(start_date, end_date);
CREATE INDEX idx_leave_type ON leave_request(leave_type);
CREATE INDEX idx_leave_status ON leave_request(status);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   request_number   : nomor pengajuan, format LV-YYYYMM-NNNN, unik; dibuat
--                      aplikasi saat pengajuan pertama kali disimpan
--   leave_type       : annual (cuti tahunan, 12 hari per tahun), sick (sakit
--                      dengan surat dokter), maternity (melahirkan), marriage
--                      (menikah), bereavement (duka), unpaid (tanpa upah)
--   start_date       : hari pertama cuti; end_date = hari terakhir cuti
--                      (inklusif)
--   total_days       : jumlah hari kerja yang dipotong, tanpa Sabtu, Minggu dan
--                      semua tanggal di master holiday, termasuk cuti bersama
--                      (yang is_leave_deducted sudah memotong jatah sendiri);
--                      0.5 untuk cuti setengah hari
--   attachment_url   : lokasi berkas pendukung (surat dokter, undangan); wajib
--                      untuk sick lebih dari satu hari
--   approved_by      : username atasan atau HR yang menyetujui atau menolak;
--                      approved_at = waktu keputusan
--   rejection_reason : alasan penolakan, wajib diisi bila status rejected
--
-- Status workflow:
--   draft     → disusun karyawan; boleh diubah atau dihapus, belum mengurangi
--               saldo cuti
--   submitted → diajukan ke atasan; saldo cuti dicadangkan sejumlah total_days
--   approved  → disetujui; baris attendance berstatus leave atau sick dibuat
--               untuk setiap hari kerja dalam periode
--   rejected  → ditolak dengan rejection_reason; cadangan saldo cuti dilepas
--   cancelled → dibatalkan karyawan sebelum cuti dimulai; bila sudah approved,
--               saldo dan absensi dikembalikan
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   employee : EMP-0001, EMP-0002, EMP-0004, EMP-0005, EMP-0006, EMP-0007
--
-- Tabel referensi contoh data:
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +----------------+--------------+----------+------------+------------+------------+------------+-----------+--------------+
-- | request_number | request_date | employee | leave_type | start_date | end_date   | total_days | status    | approved_by  |
-- +----------------+--------------+----------+------------+------------+------------+------------+-----------+--------------+
-- | LV-202605-0001 | 2026-05-04   | EMP-0005 | annual     | 2026-05-18 | 2026-05-20 |        3.0 | approved  | andi.wijaya  |
-- | LV-202605-0002 | 2026-05-08   | EMP-0006 | sick       | 2026-05-07 | 2026-05-08 |        2.0 | approved  | dewi.lestari |
-- | LV-202605-0003 | 2026-05-12   | EMP-0001 | annual     | 2026-06-01 | 2026-06-05 |        4.0 | submitted | (kosong)     |
-- | LV-202605-0004 | 2026-05-13   | EMP-0007 | annual     | 2026-05-22 | 2026-05-22 |        0.5 | rejected  | admin        |
-- | LV-202605-0005 | 2026-05-19   | EMP-0002 | marriage   | 2026-07-06 | 2026-07-08 |        3.0 | draft     | (kosong)     |
-- | LV-202605-0006 | 2026-05-06   | EMP-0004 | annual     | 2026-05-21 | 2026-05-22 |        2.0 | cancelled | (kosong)     |
-- +----------------+--------------+----------+------------+------------+------------+------------+-----------+--------------+
--
-- LV-202605-0003: 2026-06-01 s.d. 2026-06-05 adalah lima hari kerja, tetapi
-- 2026-06-01 (Hari Lahir Pancasila) libur nasional sehingga total_days = 4.0.
-- LV-202605-0002 diajukan setelah sakit (2026-05-07 dan 2026-05-08) dengan
-- surat dokter di attachment_url; pengajuan mundur seperti ini hanya boleh
-- untuk leave_type sick.
-- LV-202605-0004 ditolak dengan rejection_reason 'Jadwal migrasi server ERP
-- pada 2026-05-22'; LV-202605-0006 dibatalkan Dewi karena jadwal rekrutmen
-- berubah. Cuti yang melewati 2026-05-14 dan 2026-05-15 tidak menghitung
-- kedua tanggal itu: libur Kenaikan Yesus Kristus dan cuti bersamanya bukan
-- hari kerja, dan cuti bersama itu sudah memotong jatah cuti semua karyawan
-- lewat master holiday.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. total_days dihitung aplikasi dari start_date, end_date, kalender kerja dan
--    master holiday; jangan hitung ulang dari selisih tanggal saja.
-- 2. Aturan end_date >= start_date dan total_days <= jumlah hari kalender
--    melibatkan dua kolom sehingga tidak bisa ditulis sebagai CHECK satu kolom;
--    validasi di aplikasi.
-- 3. Tolak pengajuan yang periodenya tumpang tindih dengan cuti lain milik
--    karyawan yang sama berstatus submitted atau approved; index
--    idx_leave_period membantu pencarian periode ini.
-- 4. Saldo cuti tahunan (hak 12 hari dikurangi cuti bersama yang
--    is_leave_deducted dan cuti approved dan submitted tahun berjalan)
--    sebaiknya dihitung dari tabel ini, atau disimpan di tabel saldo terpisah
--    yang diperbarui dalam transaksi yang sama dengan perubahan status.
-- 5. Hapus pengajuan hanya selama status draft; setelah submitted gunakan
--    status cancelled agar jejak persetujuan tetap ada.
-- 6. approved_by tidak boleh sama dengan username karyawan yang mengajukan; cek
--    di aplikasi sebelum status approved disimpan.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
