-- ============================================================================
-- ACTIVITY LOG TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Log aktivitas pengguna di aplikasi: membuka menu atau dokumen,
--              membuat, mengubah, menghapus, export dan cetak, untuk analisis
--              pemakaian dan penelusuran kebocoran data.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel activity_log dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              activity_log: di katalog ini tidak ada, tetapi tabel Anda
--              sendiri bisa saja. Di database berisi data, jangan jalankan
--              ulang skrip ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS activity_log CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: activity_log
-- Description: Satu baris per aksi pengguna di layar aplikasi, ditulis sekali
-- ----------------------------------------------------------------------------
CREATE TABLE activity_log (
    activity_log_id VARCHAR(36) PRIMARY KEY,
    activity_type   VARCHAR(20) NOT NULL,
    module_name     VARCHAR(50) NOT NULL,
    page_url        VARCHAR(255),
    record_label    VARCHAR(50),
    description     VARCHAR(255),
    row_count       INTEGER,
    session_id      VARCHAR(36),
    ip_address      VARCHAR(45),
    created_at      TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by      VARCHAR(70),

    CONSTRAINT chk_activity_log_type CHECK (activity_type IN ('view', 'create', 'update', 'delete', 'export', 'print'))
);

CREATE INDEX idx_activity_log_user_time ON activity_log(created_by, created_at);
CREATE INDEX idx_activity_log_module_type ON activity_log(module_name, activity_type);
CREATE INDEX idx_activity_log_session ON activity_log(session_id);
CREATE INDEX idx_activity_log_created_at ON activity_log(created_at);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   activity_type : jenis aksi: view (membuka daftar atau dokumen), create,
--                   update, delete, export (unduh Excel/CSV/PDF) dan print
--                   (cetak ke printer atau PDF)
--   module_name   : modul atau menu aplikasi (sales, purchasing, inventory,
--                   finance, pos, hr)
--   page_url      : path halaman atau endpoint API tanpa query string yang
--                   memuat data pribadi
--   record_label  : nomor dokumen atau kode master yang dibuka
--                   (QUO-202605-0001); NULL untuk aksi pada daftar
--   description   : keterangan singkat yang dibaca manusia, termasuk filter
--                   laporan yang dipakai saat export
--   row_count     : jumlah baris yang di-export atau dicetak; NULL untuk aksi
--                   lain. Angka besar pada export adalah tanda awal kebocoran
--                   data
--   session_id    : id sesi login yang sama dengan login_log.session_id, untuk
--                   merangkai semua aksi dalam satu sesi
--   created_at    : waktu aksi (WIB)
--   created_by    : username pelaku (user_account.username)
--
-- Tabel referensi contoh data:
-- (created_by berisi username dari master user_account; session_id ditulis
-- 8 karakter pertama UUID-nya)
--
-- +---------------+-------------+---------------------------+-----------------+-----------+------------+---------------------+----------------+
-- | activity_type | module_name | page_url                  | record_label    | row_count | session_id | created_at          | created_by     |
-- +---------------+-------------+---------------------------+-----------------+-----------+------------+---------------------+----------------+
-- | view          | sales       | /sales/quotations/view    | QUO-202605-0001 | (kosong)  | a81c0e57   | 2026-05-04 09:05:12 | andi.wijaya    |
-- | print         | sales       | /sales/quotations/print   | QUO-202605-0001 |         1 | a81c0e57   | 2026-05-04 09:07:45 | andi.wijaya    |
-- | print         | pos         | /pos/receipts/print       | POS-202605-0001 |         1 | d5f90a12   | 2026-05-04 09:15:30 | agus.setiawan  |
-- | update        | master-data | /master/customers/edit    | CUST-0004       | (kosong)  | 9e21f3b8   | 2026-05-05 09:12:40 | admin          |
-- | view          | inventory   | /inventory/stock-card     | SKU-ELK-0001    | (kosong)  | b0e7d644   | 2026-05-12 08:15:30 | rudi.hartono   |
-- | export        | finance     | /finance/reports/ar-aging | (kosong)        |       128 | c4d2b913   | 2026-05-22 16:40:03 | siti.rahmawati |
-- +---------------+-------------+---------------------------+-----------------+-----------+------------+---------------------+----------------+
--
-- Keterangan (description) baris export di atas: "Export AR aging per
-- 2026-05-22, semua customer, format XLSX". Baris update CUST-0004 punya
-- pasangan di audit_log yang mencatat nilai lama dan nilai barunya.
--
-- Perbedaan dengan tabel log lain:
--   activity_log : apa yang dilakukan pengguna di layar, termasuk aksi yang
--                  tidak mengubah data (view, export, print)
--   audit_log    : nilai lama dan nilai baru setiap perubahan data; dasar
--                  pemeriksaan auditor
--   login_log    : kapan dan dari mana pengguna masuk dan keluar, termasuk
--                  percobaan yang gagal
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. activity_log hanya di-INSERT; karena itu tidak ada kolom updated_at dan
--    updated_by. Pengguna aplikasi tidak boleh mengubah atau menghapus log
--    miliknya sendiri.
-- 2. created_by berisi username, bukan foreign key ke user_account, supaya log
--    tetap terbaca setelah akun dinonaktifkan dan insert log tidak pernah
--    gagal karena constraint.
-- 3. Tulis log secara asinkron (antrian atau batch insert) agar membuka
--    halaman tidak menjadi lambat; kehilangan satu baris view masih bisa
--    diterima, tetapi export dan print sebaiknya ditulis sinkron.
-- 4. Jangan simpan data pribadi (NIK, nomor telepon, isi dokumen) di page_url
--    atau description; cukup kode dokumen dan filter yang dipakai.
-- 5. Volume tabel ini paling besar di antara tabel log: partisi per bulan pada
--    created_at dan simpan detail view cukup 90 hari, sedangkan export dan
--    print disimpan lebih lama sesuai kebijakan keamanan data.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
