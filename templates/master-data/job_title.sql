-- ============================================================================
-- JOB TITLE TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master jabatan dengan level, grade, departemen asal dan
--              rentang gaji pokok (minimum dan maksimum) untuk penyusunan
--              struktur upah.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel job_title dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              job_title: di katalog ini tidak ada, tetapi tabel Anda sendiri
--              bisa saja. Di database berisi data, jangan jalankan ulang skrip
--              ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS job_title CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: job_title
-- Description: Daftar jabatan beserta level, grade dan rentang gajinya
-- ----------------------------------------------------------------------------
CREATE TABLE job_title (
    job_title_id    VARCHAR(36) PRIMARY KEY,
    job_title_code  VARCHAR(20) NOT NULL,
    job_title_name  VARCHAR(100) NOT NULL,
    job_level       VARCHAR(20) NOT NULL,
    grade           INTEGER NOT NULL DEFAULT 1,
    department_code VARCHAR(20),
    min_salary      NUMERIC(15,2) NOT NULL DEFAULT 0,
    max_salary      NUMERIC(15,2) NOT NULL DEFAULT 0,
    is_active       BOOLEAN NOT NULL DEFAULT TRUE,
    created_at      TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by      VARCHAR(70),
    updated_at      TIMESTAMP,
    updated_by      VARCHAR(70),

    CONSTRAINT uq_job_title_code UNIQUE (job_title_code),
    CONSTRAINT chk_job_title_level CHECK (job_level IN ('operator', 'staff', 'supervisor', 'manager', 'director')),
    CONSTRAINT chk_job_title_grade CHECK (grade >= 1 AND grade <= 20),
    CONSTRAINT chk_job_title_min_salary CHECK (min_salary >= 0),
    CONSTRAINT chk_job_title_max_salary CHECK (max_salary >= 0)
);

CREATE INDEX idx_job_title_name ON job_title(job_title_name);
CREATE INDEX idx_job_title_level_grade ON job_title(job_level, grade);
CREATE INDEX idx_job_title_department ON job_title(department_code);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   job_title_code  : kode jabatan format JT-<DEPT>-<POSISI> (JT-SLS-MGR),
--                     unik; employee menyimpan kode ini sebagai job_title_code
--   job_level       : jenjang: operator, staff, supervisor, manager atau
--                     director; dipakai untuk matriks approval dan hak cuti
--   grade           : golongan dalam struktur upah, 1 (terendah) sampai 20;
--                     jabatan dengan level sama bisa berbeda grade
--   department_code : departemen tempat jabatan ini biasanya berada (kode dari
--                     master department)
--   min_salary      : batas bawah gaji pokok bulanan jabatan ini, tidak boleh
--                     di bawah upah minimum (UMP/UMK) lokasi kerja
--   max_salary      : batas atas gaji pokok bulanan; gaji di atas ini
--                     memerlukan persetujuan direksi
--
-- Tabel referensi contoh data:
--
-- +----------------+-------------------+------------+-------+-----------------+-------------+-------------+
-- | job_title_code | job_title_name    | job_level  | grade | department_code | min_salary  | max_salary  |
-- +----------------+-------------------+------------+-------+-----------------+-------------+-------------+
-- | JT-SLS-MGR     | Sales Manager     | manager    |    12 | DEPT-SLS        | 15000000.00 | 25000000.00 |
-- | JT-FIN-STF     | Staf Akuntansi    | staff      |     6 | DEPT-FIN        |  6000000.00 |  9000000.00 |
-- | JT-WHS-SPV     | Supervisor Gudang | supervisor |     9 | DEPT-WHS        |  8000000.00 | 12000000.00 |
-- | JT-HR-STF      | Staf HR           | staff      |     6 | DEPT-HRD        |  6000000.00 |  9000000.00 |
-- | JT-CSH         | Kasir             | staff      |     3 | DEPT-SLS        |  4600000.00 |  6000000.00 |
-- | JT-PRD-OPR     | Operator Produksi | operator   |     2 | DEPT-PRD        |  5600000.00 |  7000000.00 |
-- | JT-IT-SPT      | IT Support        | staff      |     5 | DEPT-IT         |  6500000.00 |  9500000.00 |
-- +----------------+-------------------+------------+-------+-----------------+-------------+-------------+
--
-- Semua baris is_active = true. Gaji pokok karyawan contoh (template employee)
-- berada di dalam rentang jabatannya, misalnya EMP-0001 Andi Wijaya sebagai
-- Sales Manager bergaji pokok 18500000.00. Rentang JT-CSH lebih rendah karena
-- kasir ditempatkan di Bandung, yang UMK-nya di bawah upah minimum Jakarta.
--
-- Contoh pemakaian job_level di matriks approval: cuti karyawan level operator
-- dan staff disetujui atasan level supervisor atau manager di departemen yang
-- sama; expense claim di atas Rp 5000000 memerlukan level manager; pembelian
-- aset memerlukan level director.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. max_salary harus lebih besar atau sama dengan min_salary. Aturan dua
--    kolom ini tidak bisa ditulis sebagai CHECK satu kolom; validasi di
--    aplikasi.
-- 2. Rentang gaji adalah pedoman, bukan kunci: gaji yang sebenarnya disimpan
--    di employee.basic_salary dan di payroll. Aplikasi cukup memberi
--    peringatan bila gaji karyawan keluar dari rentang jabatannya.
-- 3. Tinjau min_salary setiap awal tahun saat UMP/UMK baru diumumkan; jabatan
--    yang rentangnya di bawah upah minimum lokasi kerja melanggar aturan
--    ketenagakerjaan.
-- 4. job_title_code disimpan sebagai teks di employee; jangan mengganti kode
--    yang sudah dipakai. Jabatan yang dihapus dari struktur cukup diberi
--    is_active = FALSE.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
