-- ============================================================================
-- HOLIDAY TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Kalender hari libur: libur nasional, cuti bersama dan libur
--              perusahaan, dengan penanda cuti bersama yang memotong jatah cuti
--              tahunan karyawan.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel holiday dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              holiday: di katalog ini tidak ada, tetapi tabel Anda sendiri
--              bisa saja. Di database berisi data, jangan jalankan ulang skrip
--              ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS holiday CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: holiday
-- Description: Satu baris per tanggal libur untuk absensi, cuti dan jadwal
-- ----------------------------------------------------------------------------
CREATE TABLE holiday (
    holiday_id        VARCHAR(36) PRIMARY KEY,
    holiday_date      DATE NOT NULL,
    holiday_name      VARCHAR(100) NOT NULL,
    holiday_type      VARCHAR(20) NOT NULL DEFAULT 'national',
    is_leave_deducted BOOLEAN NOT NULL DEFAULT FALSE,
    is_active         BOOLEAN NOT NULL DEFAULT TRUE,
    created_at        TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by        VARCHAR(70),
    updated_at        TIMESTAMP,
    updated_by        VARCHAR(70),

    CONSTRAINT chk_holiday_type CHECK (holiday_type IN ('national', 'collective_leave', 'company'))
);

CREATE INDEX idx_holiday_date ON holiday(holiday_date);
CREATE INDEX idx_holiday_type ON holiday(holiday_type);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   holiday_date      : tanggal libur; satu baris per tanggal, libur dua hari
--                       ditulis dua baris
--   holiday_name      : nama hari libur seperti di SKB atau pengumuman
--                       perusahaan, termasuk tahun hijriah/saka/kongzili bila
--                       ada (Idul Adha 1447 H)
--   holiday_type      : national (libur nasional), collective_leave (cuti
--                       bersama), company (libur khusus perusahaan)
--   is_leave_deducted : TRUE berarti hari itu memotong jatah cuti tahunan
--                       karyawan (kebijakan perusahaan untuk cuti bersama);
--                       libur nasional selalu FALSE
--   is_active         : FALSE membatalkan libur (misalnya cuti bersama yang
--                       dicabut) tanpa menghapus barisnya
--
-- Tabel referensi contoh data:
--
-- +--------------+-------------------------------------+------------------+-------------------+
-- | holiday_date | holiday_name                        | holiday_type     | is_leave_deducted |
-- +--------------+-------------------------------------+------------------+-------------------+
-- | 2026-01-01   | Tahun Baru 2026 Masehi              | national         | false             |
-- | 2026-02-17   | Tahun Baru Imlek 2577 Kongzili      | national         | false             |
-- | 2026-04-03   | Wafat Yesus Kristus                 | national         | false             |
-- | 2026-05-01   | Hari Buruh Internasional            | national         | false             |
-- | 2026-05-14   | Kenaikan Yesus Kristus              | national         | false             |
-- | 2026-05-15   | Cuti Bersama Kenaikan Yesus Kristus | collective_leave | true              |
-- | 2026-05-27   | Hari Raya Idul Adha 1447 H          | national         | false             |
-- | 2026-07-10   | HUT PT Sinar Niaga Nusantara        | company          | false             |
-- | 2026-08-17   | Hari Kemerdekaan Republik Indonesia | national         | false             |
-- +--------------+-------------------------------------+------------------+-------------------+
--
-- Semua baris is_active = true. Tabel di atas hanya contoh sebagian kalender
-- 2026; seed lengkap diambil dari SKB 3 Menteri tahun berjalan.
--
-- Perhitungan hari kerja Mei 2026 (Senin-Jumat, 5 hari kerja seminggu):
-- 21 hari Senin-Jumat dikurangi 4 hari libur yang jatuh pada hari kerja
-- (1, 14, 15 dan 27 Mei) = 17 hari kerja. Karena 15 Mei adalah cuti
-- bersama dengan is_leave_deducted = true, jatah cuti tahunan setiap
-- karyawan berkurang 1 hari: dari 12 hari menjadi 11 hari.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Tanggal hari raya Islam ditetapkan ulang lewat sidang isbat dan bisa
--    bergeser satu hari dari SKB; sediakan layar untuk mengubah tanggal
--    dan catat perubahannya, jangan menghitung tanggal di aplikasi.
-- 2. holiday_date sengaja tidak UNIQUE: dua peringatan bisa jatuh pada
--    tanggal yang sama. Perhitungan hari kerja memakai tanggal yang berbeda
--    (DISTINCT holiday_date), bukan jumlah baris.
-- 3. Absensi (attendance) dan pengajuan cuti (leave_request) membaca tabel
--    ini: tanggal libur tidak dihitung sebagai hari absen, dan cuti yang
--    melewati tanggal libur tidak memotong jatah cuti untuk tanggal itu,
--    kecuali baris dengan is_leave_deducted = TRUE.
-- 4. Karyawan yang tetap bekerja pada hari libur (gudang, kasir) dihitung
--    lembur hari libur di payroll; jadwal shift mereka tidak diatur di
--    tabel ini.
-- 5. Libur yang hanya berlaku di cabang tertentu (libur daerah) butuh kolom
--    tambahan branch_code; tanpa kolom itu semua baris berlaku untuk semua
--    cabang.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
