-- ============================================================================
-- DEPARTMENT TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master departemen atau divisi dengan kode cost center untuk
--              pembebanan biaya, departemen induk dan kepala departemen.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel department dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              department: di katalog ini tidak ada, tetapi tabel Anda sendiri
--              bisa saja. Di database berisi data, jangan jalankan ulang skrip
--              ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS department CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: department
-- Description: Unit organisasi tempat karyawan bekerja dan biaya dibebankan
-- ----------------------------------------------------------------------------
CREATE TABLE department (
    department_id          VARCHAR(36) PRIMARY KEY,
    department_code        VARCHAR(20) NOT NULL,
    department_name        VARCHAR(100) NOT NULL,
    cost_center_code       VARCHAR(20),
    parent_department_code VARCHAR(20),
    head_employee_code     VARCHAR(20),
    is_active              BOOLEAN NOT NULL DEFAULT TRUE,
    created_at             TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by             VARCHAR(70),
    updated_at             TIMESTAMP,
    updated_by             VARCHAR(70),

    CONSTRAINT uq_department_code UNIQUE (department_code),
    CONSTRAINT uq_department_cost_center UNIQUE (cost_center_code)
);

CREATE INDEX idx_department_name ON department(department_name);
CREATE INDEX idx_department_parent ON department(parent_department_code);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   department_code        : kode departemen format DEPT-XXX (DEPT-SLS), unik
--   department_name        : nama departemen seperti tercetak di struktur
--                            organisasi
--   cost_center_code       : kode cost center untuk pembebanan biaya di jurnal
--                            dan laporan laba rugi per departemen; unik,
--                            kosong untuk departemen yang biayanya digabung ke
--                            induknya
--   parent_department_code : kode departemen induk untuk struktur bertingkat;
--                            kosong untuk departemen di bawah direksi langsung
--   head_employee_code     : kode karyawan kepala departemen (employee_code);
--                            kosong bila jabatan kepala sedang lowong
--
-- Tabel referensi contoh data:
--
-- +-----------------+-------------------------+------------------+------------------------+--------------------+-----------+
-- | department_code | department_name         | cost_center_code | parent_department_code | head_employee_code | is_active |
-- +-----------------+-------------------------+------------------+------------------------+--------------------+-----------+
-- | DEPT-SLS        | Sales                   | CC-110           | (kosong)               | EMP-0001           | true      |
-- | DEPT-SLS-RTL    | Sales Retail dan Outlet | CC-111           | DEPT-SLS               | (kosong)           | true      |
-- | DEPT-FIN        | Finance & Accounting    | CC-120           | (kosong)               | (kosong)           | true      |
-- | DEPT-WHS        | Gudang                  | CC-130           | (kosong)               | EMP-0003           | true      |
-- | DEPT-HRD        | Human Resources         | CC-140           | (kosong)               | (kosong)           | true      |
-- | DEPT-PRD        | Produksi                | CC-150           | (kosong)               | (kosong)           | true      |
-- | DEPT-IT         | IT                      | CC-160           | (kosong)               | (kosong)           | true      |
-- | DEPT-GA         | General Affairs         | (kosong)         | DEPT-HRD               | (kosong)           | false     |
-- +-----------------+-------------------------+------------------+------------------------+--------------------+-----------+
--
-- DEPT-SLS, DEPT-FIN, DEPT-WHS, DEPT-HRD, DEPT-PRD dan DEPT-IT dipakai contoh
-- data job_title dan employee. DEPT-SLS-RTL menunjukkan sub-departemen dengan
-- cost center sendiri; DEPT-GA adalah bagian yang sudah dilebur ke HRD
-- (is_active = false) dan biayanya dulu dibebankan ke cost center induknya.
-- Kepala departemen yang kosong berarti jabatan itu dirangkap direksi.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Tabel ini tidak punya foreign key. parent_department_code dan
--    head_employee_code disimpan sebagai kode agar department bisa di-seed
--    sebelum employee (employee sendiri menyimpan department_code), sehingga
--    tidak ada ketergantungan melingkar saat instalasi.
-- 2. Karena hubungan disimpan sebagai kode, aplikasi wajib memvalidasi bahwa
--    kode induk dan kode karyawan ada, dan mencegah lingkaran induk (A induk
--    B, B induk A) sebelum menyimpan.
-- 3. Jangan mengganti department_code setelah dipakai: employee dan job_title
--    menyimpannya sebagai teks. Untuk reorganisasi, buat kode baru, pindahkan
--    karyawan, lalu set is_active = FALSE pada kode lama.
-- 4. cost_center_code dipakai modul akuntansi untuk membagi beban (gaji,
--    perjalanan dinas, ATK) per departemen; jurnal menyimpan kode cost center,
--    bukan nama departemen, agar laporan lama tidak berubah saat nama diganti.
-- 5. Struktur bertingkat dibaca dengan recursive query (WITH RECURSIVE) dari
--    parent_department_code; batasi kedalaman di aplikasi (misalnya tiga
--    tingkat) agar laporan organisasi tetap terbaca.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
