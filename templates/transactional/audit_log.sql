-- ============================================================================
-- AUDIT LOG TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Jejak audit (audit trail) setiap insert, update dan delete pada
--              tabel bisnis, lengkap dengan nilai lama dan nilai baru dalam
--              JSONB, siapa yang mengubah, kapan dan dari alamat IP mana.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel audit_log dan diam-diam
--              menghapus foreign key (dan view) tabel lain yang merujuk ke
--              audit_log: di katalog ini tidak ada, tetapi tabel Anda sendiri
--              bisa saja. Di database berisi data, jangan jalankan ulang skrip
--              ini; ubah tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS audit_log CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: audit_log
-- Description: Satu baris per perubahan satu record, ditulis sekali
-- ----------------------------------------------------------------------------
CREATE TABLE audit_log (
    audit_log_id    VARCHAR(36) PRIMARY KEY,
    table_name      VARCHAR(50) NOT NULL,
    record_id       VARCHAR(36) NOT NULL,
    record_label    VARCHAR(50),
    action          VARCHAR(20) NOT NULL,
    old_values      JSONB,
    new_values      JSONB,
    changed_columns VARCHAR(255),
    transaction_id  VARCHAR(36),
    ip_address      VARCHAR(45),
    created_at      TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by      VARCHAR(70),

    CONSTRAINT chk_audit_log_action CHECK (action IN ('insert', 'update', 'delete'))
);

CREATE INDEX idx_audit_log_record ON audit_log(table_name, record_id);
CREATE INDEX idx_audit_log_transaction ON audit_log(transaction_id);
CREATE INDEX idx_audit_log_created_at ON audit_log(created_at);
CREATE INDEX idx_audit_log_created_by ON audit_log(created_by);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   table_name      : nama tabel yang berubah, persis seperti di database
--                     (sales_invoice, customer, product)
--   record_id       : primary key (UUID) baris yang berubah; bersama
--                     table_name menjadi kunci pencarian riwayat satu record
--   record_label    : kode atau nomor dokumen yang mudah dibaca
--                     (INV-202605-0001, CUST-0004) agar log bisa dibaca tanpa
--                     join ke tabel asal
--   action          : jenis perubahan: insert, update atau delete
--   old_values      : isi kolom sebelum perubahan dalam JSONB; NULL untuk
--                     insert. Untuk update hanya kolom yang berubah, untuk
--                     delete seluruh baris
--   new_values      : isi kolom sesudah perubahan dalam JSONB; NULL untuk
--                     delete
--   changed_columns : daftar nama kolom yang berubah dipisah koma; memudahkan
--                     filter tanpa membaca JSONB
--   transaction_id  : id yang sama untuk semua baris log dari satu kali simpan
--                     (header dan item dokumen), sehingga satu aksi user bisa
--                     ditampilkan utuh
--   ip_address      : alamat IP klien (IPv4 atau IPv6); NULL untuk perubahan
--                     oleh job terjadwal
--   created_at      : waktu perubahan (WIB, waktu server aplikasi)
--   created_by      : username (user_account.username) yang melakukan
--                     perubahan, atau nama job seperti system.scheduler
--
-- Tabel referensi contoh data:
-- (created_by berisi username dari master user_account, bukan UUID)
--
-- +--------------------+--------------------+--------+---------------------------------+----------------+---------------------+------------------+
-- | table_name         | record_label       | action | changed_columns                 | transaction_id | created_at          | created_by       |
-- +--------------------+--------------------+--------+---------------------------------+----------------+---------------------+------------------+
-- | customer           | CUST-0004          | update | credit_limit, payment_term_days | (kosong)       | 2026-05-05 09:12:40 | admin            |
-- | sales_invoice      | INV-202605-0001    | insert | (kosong)                        | 7f3a19c2       | 2026-05-08 10:15:02 | siti.rahmawati   |
-- | sales_invoice_item | INV-202605-0001 #1 | insert | (kosong)                        | 7f3a19c2       | 2026-05-08 10:15:02 | siti.rahmawati   |
-- | sales_invoice      | INV-202605-0001    | update | status                          | (kosong)       | 2026-05-08 10:20:37 | siti.rahmawati   |
-- | quotation          | QUO-202605-0006    | delete | (kosong)                        | (kosong)       | 2026-05-19 14:03:11 | andi.wijaya      |
-- | product            | SKU-ATK-0002       | update | selling_price                   | (kosong)       | 2026-05-25 08:30:00 | system.scheduler |
-- +--------------------+--------------------+--------+---------------------------------+----------------+---------------------+------------------+
--
-- (transaction_id ditulis 8 karakter pertama UUID-nya)
--
-- Isi old_values dan new_values untuk baris di atas:
--   CUST-0004 old          : {"credit_limit": 15000000.00,
--                            "payment_term_days": 14}
--   CUST-0004 new          : {"credit_limit": 10000000.00,
--                            "payment_term_days": 7}
--   QUO-202605-0006 old    : seluruh baris yang dihapus: {"quotation_number":
--                            "QUO-202605-0006", "status": "draft",
--                            "total_amount": 222000.00, ...}
--   QUO-202605-0006 new    : NULL
--   INV-202605-0001 insert : old_values NULL; new_values berisi seluruh kolom
--                            baris yang baru disimpan
--   INV-202605-0001 old    : {"status": "draft"}
--   INV-202605-0001 new    : {"status": "issued"}
--   SKU-ATK-0002 old       : {"selling_price": 10000.00}
--   SKU-ATK-0002 new       : {"selling_price": 10500.00} (perubahan harga
--                            terjadwal)
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. audit_log hanya di-INSERT, tidak pernah di-UPDATE atau DELETE oleh
--    aplikasi; karena itu tabel ini tidak memiliki kolom updated_at dan
--    updated_by. Cabut hak UPDATE dan DELETE dari user database aplikasi
--    (GRANT INSERT, SELECT saja).
-- 2. Tulis log di transaksi database yang sama dengan perubahan datanya (atau
--    lewat trigger AFTER INSERT/UPDATE/DELETE), supaya tidak ada perubahan
--    tanpa log dan tidak ada log tanpa perubahan.
-- 3. Sengaja tanpa foreign key: record_id tetap bermakna walau barisnya sudah
--    dihapus, dan created_by berisi username, bukan user_account_id, agar log
--    tetap utuh setelah akun dinonaktifkan atau dihapus.
-- 4. Jangan simpan nilai rahasia di old_values/new_values: kolom
--    password_hash, token dan PIN dikeluarkan dari JSONB atau diganti "***"
--    sebelum log ditulis.
-- 5. Tabel ini tumbuh cepat. PostgreSQL hanya menerima partisi per bulan
--    (PARTITION BY RANGE (created_at)) bila setiap PRIMARY KEY dan UNIQUE
--    memuat kolom partisi, jadi di tabel yang dipartisi primary key-nya
--    menjadi (audit_log_id, created_at); tabel seperti di atas ditolak. Tabel
--    biasa tidak bisa diubah menjadi tabel partisi: buat tabel partisi baru,
--    salin isinya, lalu ganti nama. Partisi lama di-DETACH dan dipindah ke
--    arsip sesuai masa retensi dokumen keuangan (10 tahun untuk dokumen
--    pajak). Tanpa partisi, arsipkan dengan job yang berjalan dengan role
--    database tersendiri (bukan user aplikasi, lihat catatan 1) dan memindah
--    baris lama lewat idx_audit_log_created_at.
-- 6. Pencarian riwayat satu record memakai idx_audit_log_record (table_name,
--    record_id); bila perlu mencari isi JSONB, tambahkan index GIN pada
--    new_values sesuai kebutuhan.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
