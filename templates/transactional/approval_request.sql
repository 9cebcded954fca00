-- ============================================================================
-- APPROVAL REQUEST TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Permintaan persetujuan dokumen berjenjang (multi-level):
--              header berisi dokumen yang diajukan, nilainya, jumlah level dan
--              level yang sedang berjalan; item berisi satu langkah per level
--              dengan approver, batas waktu, keputusan dan komentarnya.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel approval_request dan
--              approval_step dan diam-diam menghapus foreign key (dan view)
--              tabel lain yang merujuk ke keduanya: di katalog ini tidak ada,
--              tetapi tabel Anda sendiri bisa saja. Di database berisi data,
--              jangan jalankan ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master employee dan document_type harus sudah ada sebelum
-- script ini dijalankan; approval_request dibuat sebelum approval_step.
-- Urutan insert: header approval_request bersama semua langkahnya (satu baris
-- approval_step per level) dalam satu transaksi, saat dokumen diajukan.
-- Menghapus permintaan ikut menghapus langkahnya (CASCADE); karyawan dan jenis
-- dokumen yang dirujuk tidak bisa dihapus (RESTRICT).
-- Dokumen yang diajukan ditulis sebagai document_id + document_number tanpa
-- foreign key, karena bisa berasal dari tabel mana pun (purchase_order,
-- leave_request, expense_claim, ...); jenisnya ditunjukkan document_type_id.
-- approver_employee_id boleh kosong: langkah yang approver-nya ditentukan dari
-- peran (misalnya Direktur) baru diisi saat ada orang yang mengambil
-- keputusan. Peran dibatasi ke satu departemen lewat approver_department_code,
-- kode dari master department tanpa foreign key (seperti
-- employee.department_code).
--
-- Relasi approval_request:
--   requester_employee_id → employee.employee_id (RESTRICT, NOT NULL)
--   document_type_id → document_type.document_type_id (RESTRICT, NOT NULL)
--
-- Relasi approval_step:
--   approval_request_id → approval_request.approval_request_id (CASCADE, NOT NULL)
--   approver_employee_id → employee.employee_id (RESTRICT, nullable)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS approval_step CASCADE;
DROP TABLE IF EXISTS approval_request CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: approval_request (HEADER)
-- Description: Header permintaan persetujuan atas satu dokumen
-- ----------------------------------------------------------------------------
CREATE TABLE approval_request (
    approval_request_id   VARCHAR(36) PRIMARY KEY,
    request_number        VARCHAR(20) NOT NULL,
    request_date          DATE NOT NULL DEFAULT CURRENT_DATE,
    requester_employee_id VARCHAR(36) NOT NULL,
    document_type_id      VARCHAR(36) NOT NULL,
    document_id           VARCHAR(36) NOT NULL,
    document_number       VARCHAR(20) NOT NULL,
    amount                NUMERIC(15,2) NOT NULL DEFAULT 0,
    total_levels          INTEGER NOT NULL DEFAULT 1,
    current_level         INTEGER NOT NULL DEFAULT 1,
    subject               VARCHAR(255),
    status                VARCHAR(20) NOT NULL DEFAULT 'pending',
    completed_at          TIMESTAMP,
    created_at            TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by            VARCHAR(70),
    updated_at            TIMESTAMP,
    updated_by            VARCHAR(70),

    CONSTRAINT uq_approval_request_number UNIQUE (request_number),
    CONSTRAINT chk_approval_request_total_levels CHECK (total_levels > 0),
    CONSTRAINT chk_approval_request_current_level CHECK (current_level > 0),
    CONSTRAINT chk_approval_request_status CHECK (status IN ('pending', 'approved', 'rejected', 'cancelled')),

    CONSTRAINT fk_approval_request_requester_employee FOREIGN KEY (requester_employee_id)
        REFERENCES employee(employee_id) ON DELETE RESTRICT,
    CONSTRAINT fk_approval_request_document_type FOREIGN KEY (document_type_id)
        REFERENCES document_type(document_type_id) ON DELETE RESTRICT
);

CREATE INDEX idx_approval_request_requester_employee ON approval_request(requester_employee_id);
CREATE INDEX idx_approval_request_document_type ON approval_request(document_type_id);
CREATE INDEX idx_approval_request_date ON approval_request(request_date);
CREATE INDEX idx_approval_request_document ON approval_request(document_id);
CREATE INDEX idx_approval_request_document_number ON approval_request(document_number);
CREATE INDEX idx_approval_request_status ON approval_request(status);

-- ----------------------------------------------------------------------------
-- Table: approval_step (DETAIL)
-- Description: Satu langkah persetujuan per level dalam satu permintaan
-- ----------------------------------------------------------------------------
CREATE TABLE approval_step (
    approval_step_id         VARCHAR(36) PRIMARY KEY,
    approval_request_id      VARCHAR(36) NOT NULL,
    level_no                 INTEGER NOT NULL,
    approver_role            VARCHAR(50) NOT NULL,
    approver_department_code VARCHAR(20),
    approver_employee_id     VARCHAR(36),
    status                   VARCHAR(20) NOT NULL DEFAULT 'waiting',
    due_at                   TIMESTAMP,
    acted_at                 TIMESTAMP,
    comments                 VARCHAR(500),
    created_at               TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by               VARCHAR(70),
    updated_at               TIMESTAMP,
    updated_by               VARCHAR(70),

    CONSTRAINT uq_approval_step_level UNIQUE (approval_request_id, level_no),
    CONSTRAINT chk_approval_step_level_no CHECK (level_no > 0),
    CONSTRAINT chk_approval_step_status CHECK (status IN ('waiting', 'pending', 'approved', 'rejected', 'skipped')),

    CONSTRAINT fk_approval_step_header FOREIGN KEY (approval_request_id)
        REFERENCES approval_request(approval_request_id) ON DELETE CASCADE,
    CONSTRAINT fk_approval_step_approver_employee FOREIGN KEY (approver_employee_id)
        REFERENCES employee(employee_id) ON DELETE RESTRICT
);

CREATE INDEX idx_approval_step_approver_employee ON approval_step(approver_employee_id);
CREATE INDEX idx_approval_step_status_due ON approval_step(status, due_at);
CREATE INDEX idx_approval_step_role_department ON approval_step(approver_role, approver_department_code);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama approval_request:
--   request_number               : nomor permintaan, format APR-YYYYMM-NNNN,
--                                  unik
--   document_type_id             : jenis dokumen dari master document_type
--                                  (PO, LV, EXP, ...)
--   document_id, document_number : id dan nomor dokumen yang dimintakan
--                                  persetujuan; nomor disimpan agar daftar
--                                  approval bisa dibaca tanpa join ke banyak
--                                  tabel
--   amount                       : nilai dokumen (total PO, total klaim); 0
--                                  untuk dokumen tanpa nilai uang seperti
--                                  cuti. Menentukan jumlah level
--   total_levels                 : jumlah level yang harus dilalui, diambil
--                                  dari document_type.approval_levels
--                                  (ditambah level Direktur bila matriks nilai
--                                  memintanya) saat diajukan
--   current_level                : level yang sedang menunggu keputusan; sama
--                                  dengan total_levels setelah selesai
--   subject                      : ringkasan yang tampil di kotak masuk
--                                  approver
--   completed_at                 : waktu keputusan akhir (approved, rejected
--                                  atau cancelled)
--
-- Penjelasan kolom utama approval_step:
--   level_no                 : urutan level mulai 1, unik dalam satu permintaan
--   approver_role            : peran approver di matriks approval (Manager,
--                              Finance, Direktur)
--   approver_department_code : departemen tempat peran itu dicari: Manager
--                              DEPT-SLS berarti kepala departemen Sales, bukan
--                              manager mana pun; kosong untuk peran tingkat
--                              perusahaan seperti Direktur
--   approver_employee_id     : karyawan yang memutuskan; kosong bila approver
--                              ditentukan dari peran dan belum ada yang
--                              mengambil keputusan
--   due_at                   : batas waktu keputusan, 2 x 24 jam sejak level
--                              aktif; lewat dari ini permintaan dieskalasi
--   acted_at, comments       : waktu dan catatan keputusan approver; komentar
--                              wajib diisi untuk rejected
--
-- Status workflow (header):
--   pending   → menunggu keputusan level current_level; dokumen asal terkunci
--               dari perubahan
--   approved  → semua level approved; dokumen asal boleh diproses (PO dikirim,
--               cuti dicatat, klaim dibayar)
--   rejected  → salah satu level menolak; level berikutnya menjadi skipped dan
--               dokumen asal kembali ke draft
--   cancelled → ditarik pengaju sebelum selesai; langkah yang belum diputuskan
--               menjadi skipped
--
-- Status workflow (approval_step):
--   waiting  → level berikutnya, belum aktif; approver belum melihatnya di
--              kotak masuk
--   pending  → level aktif, menunggu keputusan sampai due_at
--   approved → disetujui; level berikutnya menjadi pending, atau header
--              approved bila ini level terakhir
--   rejected → ditolak dengan komentar; header ikut rejected
--   skipped  → tidak perlu diputuskan lagi karena permintaan ditolak atau
--              dibatalkan
--
-- Matriks approval yang dipakai contoh (jumlah level dari document_type): PO
-- dua level, Manager DEPT-SLS (pemilik anggaran barang dagang) lalu Finance
-- DEPT-FIN, ditambah level Direktur untuk PO di atas 50000000.00; EXP dua
-- level, Finance DEPT-FIN (memeriksa nota dan anggaran) lalu Manager departemen
-- pengaju; LV satu level, Manager departemen karyawan. Manager adalah kepala
-- departemen itu (department.head_employee_code); bila jabatan itu kosong atau
-- pengajunya sendiri kepala departemen, level itu dibuat sebagai Direktur
-- dengan approver_department_code kosong. Cuti sakit yang diajukan sesudahnya
-- dengan surat dokter cukup diverifikasi HR tanpa approval_request
-- (LV-202605-0002).
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   employee      : EMP-0001, EMP-0002, EMP-0003, EMP-0004, EMP-0005, EMP-0007
--   document_type : PO, LV, EXP
--
-- Tabel referensi contoh data (approval_request):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------+--------------+--------------------+---------------+-----------------+-------------+--------------+---------------+-----------+
-- | request_number  | request_date | requester_employee | document_type | document_number | amount      | total_levels | current_level | status    |
-- +-----------------+--------------+--------------------+---------------+-----------------+-------------+--------------+---------------+-----------+
-- | APR-202605-0001 | 2026-05-04   | EMP-0003           | PO            | PO-202605-0001  | 24087000.00 |            2 |             2 | approved  |
-- | APR-202605-0002 | 2026-05-04   | EMP-0005           | LV            | LV-202605-0001  |        0.00 |            1 |             1 | approved  |
-- | APR-202605-0003 | 2026-05-06   | EMP-0004           | LV            | LV-202605-0006  |        0.00 |            1 |             1 | cancelled |
-- | APR-202605-0004 | 2026-05-12   | EMP-0001           | LV            | LV-202605-0003  |        0.00 |            1 |             1 | pending   |
-- | APR-202605-0005 | 2026-05-18   | EMP-0003           | EXP           | EXP-202605-0002 |   435000.00 |            2 |             2 | approved  |
-- | APR-202605-0006 | 2026-05-20   | EMP-0007           | EXP           | EXP-202605-0003 |   275000.00 |            2 |             1 | pending   |
-- | APR-202605-0007 | 2026-05-21   | EMP-0004           | EXP           | EXP-202605-0004 |   380000.00 |            2 |             1 | rejected  |
-- +-----------------+--------------+--------------------+---------------+-----------------+-------------+--------------+---------------+-----------+
--
-- Tabel referensi contoh data (approval_step):
--
-- +------------------+----------+---------------+--------------------------+-------------------+----------+------------------+------------------+-----------------------------------+
-- | approval_request | level_no | approver_role | approver_department_code | approver_employee | status   | due_at           | acted_at         | comments                          |
-- +------------------+----------+---------------+--------------------------+-------------------+----------+------------------+------------------+-----------------------------------+
-- | APR-202605-0001  |        1 | Manager       | DEPT-SLS                 | EMP-0001          | approved | 2026-05-06 09:00 | 2026-05-04 10:30 | Sesuai rencana stok Mei           |
-- | APR-202605-0001  |        2 | Finance       | DEPT-FIN                 | EMP-0002          | approved | 2026-05-06 10:30 | 2026-05-04 15:45 | Anggaran pembelian tersedia       |
-- | APR-202605-0003  |        1 | Direktur      | (kosong)                 | (kosong)          | skipped  | 2026-05-08 09:00 | (kosong)         | (kosong)                          |
-- | APR-202605-0004  |        1 | Direktur      | (kosong)                 | (kosong)          | pending  | 2026-05-14 13:00 | (kosong)         | (kosong)                          |
-- | APR-202605-0006  |        1 | Finance       | DEPT-FIN                 | EMP-0002          | pending  | 2026-05-22 10:00 | (kosong)         | (kosong)                          |
-- | APR-202605-0006  |        2 | Direktur      | (kosong)                 | (kosong)          | waiting  | (kosong)         | (kosong)         | (kosong)                          |
-- | APR-202605-0007  |        1 | Finance       | DEPT-FIN                 | EMP-0002          | rejected | 2026-05-23 08:30 | 2026-05-22 09:10 | Bebankan ke anggaran rekrutmen HR |
-- | APR-202605-0007  |        2 | Direktur      | (kosong)                 | (kosong)          | skipped  | (kosong)         | (kosong)         | (kosong)                          |
-- +------------------+----------+---------------+--------------------------+-------------------+----------+------------------+------------------+-----------------------------------+
--
-- APR-202605-0001 melewati dua level (Manager DEPT-SLS lalu Finance DEPT-FIN);
-- level Finance baru aktif (pending) setelah Manager menyetujui pada 2026-05-04
-- 10:30. APR-202605-0004 adalah cuti Andi Wijaya, kepala DEPT-SLS sendiri:
-- level 1 dibuat sebagai Direktur dan dipilih dari peran, sehingga
-- approver_employee_id masih kosong sampai ada yang memutuskan; due_at sudah
-- lewat sehingga permintaan ini muncul di laporan eskalasi. APR-202605-0003
-- (cuti Dewi Lestari, DEPT-HRD tanpa kepala) juga berperan Direktur dan ditarik
-- pengaju, sehingga langkahnya menjadi skipped. Klaim APR-202605-0006 (DEPT-IT)
-- dan APR-202605-0007 (DEPT-HRD) naik ke Direktur di level 2 karena kedua
-- departemen itu tanpa kepala; APR-202605-0007 ditolak Finance di level 1,
-- sehingga level Direktur tidak pernah aktif (skipped). Langkah APR-202605-0002
-- dan APR-202605-0005 (semua approved) tidak ditampilkan.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Langkah dibuat sekaligus saat permintaan diajukan: level 1 berstatus
--    pending (due_at diisi), level berikutnya waiting. Saat level n approved,
--    current_level naik dan level n + 1 menjadi pending dalam transaksi yang
--    sama.
-- 2. Kunci baris approval_request (SELECT ... FOR UPDATE) saat memproses
--    keputusan agar dua approver tidak memajukan level yang sama bersamaan.
-- 3. Approver tidak boleh menyetujui dokumen yang ia ajukan sendiri
--    (requester_employee_id = approver_employee_id); aturan lintas kolom ini
--    divalidasi di aplikasi, seperti juga current_level <= total_levels.
-- 4. Kotak masuk approver membaca approval_step berstatus pending untuk
--    approver_employee_id-nya (idx_approval_step_approver_employee), atau untuk
--    perannya di departemennya sendiri: approver_role sama dan
--    approver_department_code sama dengan department_code karyawan itu, atau
--    kosong untuk peran tingkat perusahaan (idx_approval_step_role_department).
--    Job eskalasi membaca langkah pending yang due_at-nya lewat
--    (idx_approval_step_status_due).
-- 5. Jangan hapus permintaan yang sudah punya keputusan; pembatalan memakai
--    status cancelled. Permintaan salah input yang belum diputuskan boleh
--    dihapus, langkahnya ikut terhapus karena fk_approval_step_header memakai
--    ON DELETE CASCADE.
-- 6. Matriks approval (jenis dokumen, batas nilai, peran per level) disimpan
--    di tabel konfigurasi tersendiri; tabel ini menyimpan salinan hasilnya per
--    permintaan, sehingga perubahan matriks tidak mengubah permintaan yang
--    sedang berjalan.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
