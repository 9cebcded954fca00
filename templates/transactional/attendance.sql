-- ============================================================================
-- ATTENDANCE TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Absensi harian karyawan: satu baris per karyawan per tanggal
--              berisi shift, jam masuk dan pulang, keterlambatan, jam kerja,
--              lembur dan status kehadiran.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel attendance dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              attendance: di katalog ini tidak ada, tetapi tabel Anda sendiri
--              bisa saja. Di database berisi data, jangan jalankan ulang skrip
--              ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master employee harus sudah ada sebelum script ini
-- dijalankan. Urutan insert: karyawan lebih dulu, lalu baris absensinya; data
-- biasanya diimpor dari mesin fingerprint atau aplikasi absensi mobile setiap
-- hari. Karyawan yang masih punya data absensi tidak bisa dihapus (RESTRICT);
-- nonaktifkan saja.
-- shift_code disimpan sebagai kode (REG, SHF-1, SHF-2) tanpa foreign key;
-- jadwal jam masuk dan pulang per shift diatur di konfigurasi HR aplikasi.
--
-- Relasi:
--   employee_id → employee.employee_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS attendance CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: attendance
-- Description: Absensi harian per karyawan
-- ----------------------------------------------------------------------------
CREATE TABLE attendance (
    attendance_id     VARCHAR(36) PRIMARY KEY,
    employee_id       VARCHAR(36) NOT NULL,
    attendance_date   DATE NOT NULL DEFAULT CURRENT_DATE,
    shift_code        VARCHAR(20),
    check_in_at       TIMESTAMP,
    check_out_at      TIMESTAMP,
    check_in_source   VARCHAR(20) NOT NULL DEFAULT 'fingerprint',
    late_minutes      INTEGER NOT NULL DEFAULT 0,
    work_hours        NUMERIC(7,2) NOT NULL DEFAULT 0,
    overtime_hours    NUMERIC(7,2) NOT NULL DEFAULT 0,
    attendance_status VARCHAR(20) NOT NULL DEFAULT 'present',
    notes             VARCHAR(255),
    created_at        TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by        VARCHAR(70),
    updated_at        TIMESTAMP,
    updated_by        VARCHAR(70),

    CONSTRAINT uq_attendance_employee_date UNIQUE (employee_id, attendance_date),
    CONSTRAINT chk_attendance_check_in_source CHECK (check_in_source IN ('fingerprint', 'mobile', 'manual')),
    CONSTRAINT chk_attendance_late_minutes CHECK (late_minutes >= 0),
    CONSTRAINT chk_attendance_overtime_hours CHECK (overtime_hours >= 0),
    CONSTRAINT chk_attendance_status CHECK (attendance_status IN ('present', 'late', 'absent', 'leave', 'sick', 'business_trip')),

    CONSTRAINT fk_attendance_employee FOREIGN KEY (employee_id)
        REFERENCES employee(employee_id) ON DELETE RESTRICT
);

CREATE INDEX idx_attendance_date ON attendance(attendance_date);
CREATE INDEX idx_attendance_shift_date ON attendance(shift_code, attendance_date);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   employee_id       : karyawan yang diabsen; bersama attendance_date unik
--                       (satu baris per karyawan per hari)
--   attendance_date   : tanggal kerja menurut jadwal; untuk shift malam yang
--                       pulang lewat tengah malam tetap tanggal mulai shift
--   shift_code        : kode shift: REG (08:00-17:00), SHF-1 (07:00-16:00),
--                       SHF-2 (13:00-22:00); kosong untuk hari libur atau
--                       status tanpa jadwal
--   check_in_at       : jam masuk dalam WIB, juga untuk cabang WITA atau WIT;
--                       kosong bila tidak hadir
--   check_out_at      : jam pulang; kosong bila lupa absen pulang (perlu
--                       koreksi manual oleh HR)
--   check_in_source   : asal data: fingerprint (mesin), mobile (aplikasi dengan
--                       GPS) atau manual (diinput HR dengan alasan di notes)
--   late_minutes      : menit terlambat dari jam masuk shift setelah toleransi;
--                       0 bila tepat waktu
--   work_hours        : jam kerja efektif = check_out_at - check_in_at - 1 jam
--                       istirahat, dibatasi jam kerja shift (8.00)
--   overtime_hours    : jam lembur yang disetujui atasan, dibulatkan ke 0.5
--                       jam; dasar perhitungan overtime_amount di payroll_item
--   attendance_status : present (hadir), late (terlambat), absent (mangkir),
--                       leave (cuti dari leave_request approved), sick (sakit),
--                       business_trip (dinas luar)
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   employee : EMP-0001, EMP-0002, EMP-0003, EMP-0005, EMP-0006, EMP-0007
--
-- Tabel referensi contoh data:
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +----------+-----------------+------------+------------------+------------------+--------------+------------+----------------+-------------------+
-- | employee | attendance_date | shift_code | check_in_at      | check_out_at     | late_minutes | work_hours | overtime_hours | attendance_status |
-- +----------+-----------------+------------+------------------+------------------+--------------+------------+----------------+-------------------+
-- | EMP-0001 | 2026-05-11      | REG        | 2026-05-11 07:52 | 2026-05-11 17:10 |            0 |       8.00 |           0.00 | present           |
-- | EMP-0002 | 2026-05-11      | REG        | 2026-05-11 08:24 | 2026-05-11 17:05 |           19 |       7.68 |           0.00 | late              |
-- | EMP-0003 | 2026-05-11      | SHF-1      | 2026-05-11 06:55 | 2026-05-11 18:40 |            0 |       8.00 |           2.50 | present           |
-- | EMP-0005 | 2026-05-11      | SHF-2      | 2026-05-11 12:50 | 2026-05-11 22:05 |            0 |       8.00 |           0.00 | present           |
-- | EMP-0006 | 2026-05-07      | SHF-1      | (kosong)         | (kosong)         |            0 |       0.00 |           0.00 | sick              |
-- | EMP-0006 | 2026-05-11      | SHF-1      | 2026-05-11 06:58 | 2026-05-11 19:05 |            0 |       8.00 |           3.00 | present           |
-- | EMP-0007 | 2026-05-12      | REG        | (kosong)         | (kosong)         |            0 |       8.00 |           0.00 | business_trip     |
-- | EMP-0005 | 2026-05-19      | (kosong)   | (kosong)         | (kosong)         |            0 |       0.00 |           0.00 | leave             |
-- +----------+-----------------+------------+------------------+------------------+--------------+------------+----------------+-------------------+
--
-- Perhitungan EMP-0002: masuk 08:24, toleransi 5 menit, late_minutes = 24 - 5 =
-- 19; work_hours = (17:05 - 08:24) - 1 jam = 7.68 jam.
-- Perhitungan EMP-0003: shift SHF-1 berakhir 16:00, lembur disetujui 16:00 -
-- 18:30 = 2.50 jam (sisa 10 menit tidak dihitung karena pembulatan ke bawah 0.5
-- jam).
-- EMP-0006 sakit pada 2026-05-07 dengan surat dokter; EMP-0005 cuti tahunan
-- pada 2026-05-19 sesuai LV-202605-0001; EMP-0007 dinas ke Cabang Surabaya
-- (work_hours dihitung penuh).
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Satu karyawan hanya punya satu baris per tanggal
--    (uq_attendance_employee_date). Index unik itu juga melayani pencarian per
--    karyawan, sehingga employee_id tidak diberi index sendiri.
-- 2. Aturan check_out_at > check_in_at melibatkan dua kolom sehingga tidak bisa
--    ditulis sebagai CHECK satu kolom; validasi di aplikasi atau di proses
--    impor mesin fingerprint.
-- 3. Baris leave dan sick tidak diinput manual satu per satu: buat otomatis
--    saat leave_request disetujui agar absensi, saldo cuti dan payroll selalu
--    cocok.
-- 4. late_minutes dan overtime_hours menjadi dasar potongan keterlambatan dan
--    upah lembur; kunci data absensi satu periode (misalnya tanggal 21 s.d. 20)
--    sebelum payroll dihitung, dan koreksi setelahnya masuk ke periode
--    berikutnya.
-- 5. check_in_at dan check_out_at menyimpan waktu WIB seperti semua kolom
--    TIMESTAMP; mesin absensi di cabang WITA atau WIT mencatat jam setempat,
--    jadi waktunya diubah ke WIB saat impor (zona cabang dari city.timezone),
--    dan keterlambatan dihitung terhadap jadwal shift dalam jam setempat.
-- 6. Koreksi manual (check_in_source = manual) wajib menyebut alasan di notes
--    dan dicatat di audit_log karena memengaruhi gaji.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
