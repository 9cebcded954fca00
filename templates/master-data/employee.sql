-- ============================================================================
-- EMPLOYEE TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master karyawan: data pribadi (NIK, NPWP, tanggal lahir,
--              agama, status PTKP), penempatan (cabang, departemen, jabatan),
--              status kepegawaian, gaji pokok dan rekening gaji.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel employee dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              employee: di katalog ini 17 foreign key, di tabel quotation,
--              attendance, leave_request, payroll_item, expense_claim,
--              work_order, pos_session, asset_assignment, appointment,
--              project, task, timesheet, customer_complaint, service_ticket,
--              petty_cash, approval_request, approval_step. Skrip ini tidak
--              membuatnya kembali. Di database berisi data, jangan jalankan
--              ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS employee CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: employee
-- Description: Data induk karyawan untuk HR, payroll dan hak akses aplikasi
-- ----------------------------------------------------------------------------
CREATE TABLE employee (
    employee_id         VARCHAR(36) PRIMARY KEY,
    employee_code       VARCHAR(20) NOT NULL,
    full_name           VARCHAR(100) NOT NULL,
    nik                 VARCHAR(20),
    npwp                VARCHAR(20),
    gender              VARCHAR(10) NOT NULL,
    birth_date          DATE,
    religion_code       VARCHAR(20),
    marital_status      VARCHAR(20) NOT NULL DEFAULT 'single',
    dependents_count    INTEGER NOT NULL DEFAULT 0,
    phone               VARCHAR(20),
    email               VARCHAR(100),
    branch_code         VARCHAR(20) NOT NULL,
    department_code     VARCHAR(20) NOT NULL,
    job_title_code      VARCHAR(20) NOT NULL,
    employment_status   VARCHAR(20) NOT NULL DEFAULT 'probation',
    join_date           DATE NOT NULL,
    end_date            DATE,
    basic_salary        NUMERIC(15,2) NOT NULL DEFAULT 0,
    bank_code           VARCHAR(20),
    bank_account_number VARCHAR(20),
    is_active           BOOLEAN NOT NULL DEFAULT TRUE,
    created_at          TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by          VARCHAR(70),
    updated_at          TIMESTAMP,
    updated_by          VARCHAR(70),

    CONSTRAINT uq_employee_code UNIQUE (employee_code),
    CONSTRAINT uq_employee_nik UNIQUE (nik),
    CONSTRAINT chk_employee_gender CHECK (gender IN ('male', 'female')),
    CONSTRAINT chk_employee_marital_status CHECK (marital_status IN ('single', 'married', 'divorced', 'widowed')),
    CONSTRAINT chk_employee_employment_status CHECK (employment_status IN ('probation', 'contract', 'permanent', 'intern', 'resigned', 'terminated')),
    CONSTRAINT chk_employee_basic_salary CHECK (basic_salary >= 0)
);

CREATE INDEX idx_employee_full_name ON employee(full_name);
CREATE INDEX idx_employee_branch ON employee(branch_code);
CREATE INDEX idx_employee_department ON employee(department_code);
CREATE INDEX idx_employee_job_title ON employee(job_title_code);
CREATE INDEX idx_employee_employment_status ON employee(employment_status);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   employee_code     : nomor induk karyawan format EMP-NNNN, unik
--   full_name         : nama lengkap sesuai KTP, untuk slip gaji dan bukti
--                       potong PPh 21
--   nik               : Nomor Induk Kependudukan 16 digit dari KTP: 6 digit
--                       kode wilayah, 6 digit tanggal lahir DDMMYY (tanggal
--                       ditambah 40 untuk perempuan), 4 digit urut; unik,
--                       boleh kosong untuk tenaga kerja asing
--   npwp              : NPWP pribadi; sejak 2024 sama dengan NIK untuk
--                       penduduk. Kosong berarti karyawan belum terdaftar di
--                       sistem DJP
--   marital_status    : single, married, divorced atau widowed; bersama
--                       dependents_count menentukan status PTKP (TK/0 sampai
--                       K/3) untuk PPh 21
--   dependents_count  : jumlah tanggungan keluarga sedarah atau semenda; PTKP
--                       hanya menghitung paling banyak 3
--   branch_code       : cabang tempat karyawan ditugaskan (kode dari master
--                       branch)
--   department_code   : departemen karyawan (kode dari master department)
--   job_title_code    : jabatan karyawan (kode dari master job_title)
--   employment_status : probation (masa percobaan), contract (PKWT), permanent
--                       (PKWTT), intern (magang), resigned atau terminated
--   join_date         : tanggal mulai bekerja; dasar masa kerja, hak cuti dan
--                       pesangon
--   end_date          : akhir kontrak PKWT, atau hari kerja terakhir untuk
--                       karyawan yang keluar; kosong untuk karyawan tetap yang
--                       masih aktif
--   basic_salary      : gaji pokok bulanan saat ini; payroll menyalin nilainya
--                       ke slip gaji setiap periode
--   bank_code         : bank rekening gaji (kode dari master bank);
--                       bank_account_number = nomor rekening atas nama
--                       karyawan
--
-- Status workflow (employment_status):
--   probation  → masa percobaan (paling lama 3 bulan); lanjut menjadi
--                permanent atau berhenti
--   contract   → PKWT dengan end_date; diperpanjang, diangkat menjadi
--                permanent, atau berakhir
--   permanent  → karyawan tetap (PKWTT); end_date kosong selama masih bekerja
--   intern     → peserta magang; tidak masuk perhitungan PPh 21 pegawai tetap
--   resigned   → mengundurkan diri; end_date = hari kerja terakhir, is_active
--                FALSE
--   terminated → diberhentikan perusahaan; end_date diisi, is_active FALSE
--
-- Tabel referensi contoh data (data pribadi):
--
-- +---------------+------------------+------------------+------------------+--------+------------+---------------+----------------+------------------+
-- | employee_code | full_name        | nik              | npwp             | gender | birth_date | religion_code | marital_status | dependents_count |
-- +---------------+------------------+------------------+------------------+--------+------------+---------------+----------------+------------------+
-- | EMP-0001      | Andi Wijaya      | 3171011203850001 | 3171011203850001 | male   | 1985-03-12 | ISLAM         | married        |                2 |
-- | EMP-0002      | Siti Rahmawati   | 3174056507900002 | 3174056507900002 | female | 1990-07-25 | ISLAM         | married        |                1 |
-- | EMP-0003      | Rudi Hartono     | 3175010311880003 | 3175010311880003 | male   | 1988-11-03 | KRISTEN       | married        |                3 |
-- | EMP-0004      | Dewi Lestari     | 3273015901940004 | 3273015901940004 | female | 1994-01-19 | ISLAM         | single         |                0 |
-- | EMP-0005      | Agus Setiawan    | 3273020806980005 | 3273020806980005 | male   | 1998-06-08 | KATOLIK       | single         |                0 |
-- | EMP-0006      | Bambang Prasetyo | 3578012709920006 | (kosong)         | male   | 1992-09-27 | ISLAM         | married        |                1 |
-- | EMP-0007      | Rina Marlina     | 3171055504960007 | 3171055504960007 | female | 1996-04-15 | BUDDHA        | single         |                0 |
-- +---------------+------------------+------------------+------------------+--------+------------+---------------+----------------+------------------+
--
-- Tabel referensi contoh data (penempatan dan gaji):
--
-- +---------------+-------------+-----------------+----------------+-------------------+------------+------------+--------------+-----------+
-- | employee_code | branch_code | department_code | job_title_code | employment_status | join_date  | end_date   | basic_salary | bank_code |
-- +---------------+-------------+-----------------+----------------+-------------------+------------+------------+--------------+-----------+
-- | EMP-0001      | BR-JKT-01   | DEPT-SLS        | JT-SLS-MGR     | permanent         | 2015-04-01 | (kosong)   |  18500000.00 | BCA       |
-- | EMP-0002      | BR-JKT-01   | DEPT-FIN        | JT-FIN-STF     | permanent         | 2017-08-14 | (kosong)   |   7500000.00 | MANDIRI   |
-- | EMP-0003      | BR-JKT-01   | DEPT-WHS        | JT-WHS-SPV     | permanent         | 2016-02-01 | (kosong)   |   9800000.00 | BCA       |
-- | EMP-0004      | BR-JKT-01   | DEPT-HRD        | JT-HR-STF      | contract          | 2024-09-02 | 2026-09-01 |   6500000.00 | BNI       |
-- | EMP-0005      | BR-BDG-01   | DEPT-SLS        | JT-CSH         | contract          | 2025-01-06 | 2026-07-05 |   4900000.00 | BRI       |
-- | EMP-0006      | BR-JKT-01   | DEPT-PRD        | JT-PRD-OPR     | probation         | 2026-03-02 | (kosong)   |   5800000.00 | BCA       |
-- | EMP-0007      | BR-JKT-01   | DEPT-IT         | JT-IT-SPT      | permanent         | 2022-05-09 | (kosong)   |   7800000.00 | BCA       |
-- +---------------+-------------+-----------------+----------------+-------------------+------------+------------+--------------+-----------+
--
-- Semua baris is_active = true. Status PTKP yang diturunkan: EMP-0001 K/2,
-- EMP-0002 TK/0 (karyawan perempuan kawin dihitung TK/0 dan tanggungannya
-- masuk PTKP suami, kecuali ada keterangan suami tidak bekerja), EMP-0003 K/3,
-- EMP-0004, EMP-0005 dan EMP-0007 TK/0, EMP-0006 K/1. EMP-0006 masih probation
-- sampai 2026-06-01 dan NIK-nya belum aktif sebagai NPWP, sehingga PPh 21-nya
-- dipotong 20% lebih tinggi sampai NIK itu terdaftar di DJP.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Tabel ini tidak punya foreign key: cabang, departemen, jabatan, agama dan
--    bank disimpan sebagai kode (branch_code, department_code, job_title_code,
--    religion_code, bank_code). Master itu dan employee bisa di-seed dalam
--    urutan apa pun, dan riwayat dokumen tidak terkunci oleh perubahan master.
--    Aplikasi wajib memvalidasi setiap kode saat menyimpan. Referensi katalog
--    department_id dan job_title_id dipegang oleh department_code dan
--    job_title_code; bila aplikasi Anda butuh foreign key, ganti keduanya
--    dengan kolom id dan tambahkan constraint-nya.
-- 2. Tabel transaksi (attendance, leave_request, payroll_item, dan lainnya)
--    memakai employee_id sebagai foreign key dengan ON DELETE RESTRICT.
--    Karyawan yang keluar tidak dihapus: set employment_status resigned atau
--    terminated, isi end_date, dan set is_active = FALSE.
-- 3. nik dan npwp adalah data pribadi (UU Pelindungan Data Pribadi): batasi
--    akses baca kolom ini ke HR dan payroll, dan jangan tampilkan di daftar
--    karyawan umum. Nomor rekening diperlakukan sama.
-- 4. Perpindahan jabatan atau cabang mengubah baris ini; simpan riwayatnya di
--    tabel employee_assignment_history (tanggal berlaku, kode lama, kode baru)
--    bila laporan masa lalu harus memakai penempatan saat itu.
-- 5. basic_salary hanya nilai saat ini. Kenaikan gaji dicatat dengan tanggal
--    berlaku di tabel riwayat gaji; payroll menyalin gaji ke slip gaji agar
--    slip lama tidak berubah.
-- 6. end_date harus lebih besar atau sama dengan join_date; aturan dua kolom
--    ini divalidasi di aplikasi. Job harian mengingatkan HR 30 hari sebelum
--    kontrak PKWT berakhir.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
