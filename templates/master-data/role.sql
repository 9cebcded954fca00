-- ============================================================================
-- ROLE TABLE TEMPLATE
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Master role untuk otorisasi berbasis peran (RBAC): kode, nama,
--              ruang lingkup, penanda role sistem dan kewajiban verifikasi dua
--              langkah (MFA).
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel role dan diam-diam menghapus
--              foreign key (dan view) tabel lain yang merujuk ke role: di
--              katalog ini tidak ada, tetapi tabel Anda sendiri bisa saja. Di
--              database berisi data, jangan jalankan ulang skrip ini; ubah
--              tabel dengan ALTER TABLE.
-- Schema: public
-- ============================================================================

-- Drop tables if exists
DROP TABLE IF EXISTS role CASCADE;

-- ============================================================================
-- MASTER TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: role
-- Description: Kumpulan hak akses yang diberikan ke akun pengguna
-- ----------------------------------------------------------------------------
CREATE TABLE role (
    role_id        VARCHAR(36) PRIMARY KEY,
    role_code      VARCHAR(20) NOT NULL,
    role_name      VARCHAR(100) NOT NULL,
    description    VARCHAR(255),
    is_system_role BOOLEAN NOT NULL DEFAULT FALSE,
    requires_mfa   BOOLEAN NOT NULL DEFAULT FALSE,
    is_active      BOOLEAN NOT NULL DEFAULT TRUE,
    created_at     TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by     VARCHAR(70),
    updated_at     TIMESTAMP,
    updated_by     VARCHAR(70),

    CONSTRAINT uq_role_code UNIQUE (role_code)
);

CREATE INDEX idx_role_name ON role(role_name);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama:
--   role_code      : kode role huruf besar (ADMIN, SALES), unik
--   description    : ruang lingkup role: menu dan dokumen yang boleh diakses
--   is_system_role : TRUE untuk role yang dibuat saat instalasi dan dipakai
--                    langsung oleh kode program; tidak boleh dihapus atau
--                    diganti kodenya
--   requires_mfa   : TRUE mewajibkan verifikasi dua langkah (OTP aplikasi
--                    authenticator) bagi semua akun dengan role ini
--   is_active      : FALSE menghentikan pemberian role ini ke akun baru; akun
--                    yang masih memakainya harus dipindahkan lebih dulu
--
-- Tabel referensi contoh data:
--
-- +-----------+----------------------+----------------+--------------+
-- | role_code | role_name            | is_system_role | requires_mfa |
-- +-----------+----------------------+----------------+--------------+
-- | ADMIN     | Administrator        | true           | true         |
-- | SALES     | Sales                | false          | false        |
-- | FINANCE   | Finance & Accounting | false          | true         |
-- | WAREHOUSE | Gudang               | false          | false        |
-- | CASHIER   | Kasir                | false          | false        |
-- | HR        | Human Resources      | false          | true         |
-- +-----------+----------------------+----------------+--------------+
--
-- Role ini dipakai contoh data user_account: admin (ADMIN), andi.wijaya
-- (SALES), siti.rahmawati (FINANCE), rudi.hartono (WAREHOUSE), agus.setiawan
-- (CASHIER) dan dewi.lestari (HR). FINANCE dan HR wajib MFA karena menyentuh
-- pembayaran dan data pribadi karyawan.
--
-- Contoh isi role_permission (tabel terpisah, lihat catatan 1): SALES mendapat
-- quotation.create, quotation.read, sales_order.create dan customer.read;
-- FINANCE mendapat sales_invoice.create, cash_receipt.post dan
-- journal_entry.post; CASHIER hanya pos_session.open, pos_transaction.create
-- dan pos_session.close.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. Hak akses rinci (menu, aksi create/read/update/delete/approve per modul)
--    tidak disimpan di tabel ini. Simpan di tabel role_permission (role_code,
--    permission_code) agar role bisa diubah tanpa mengubah kode program.
-- 2. user_account menyimpan role_code sebagai kode tanpa foreign key. Jangan
--    mengganti role_code yang sudah dipakai; untuk role baru buat kode baru
--    lalu pindahkan akunnya.
-- 3. Role dengan is_system_role = TRUE (ADMIN) dilindungi aplikasi: tidak bisa
--    dihapus, dinonaktifkan atau diganti kodenya, dan selalu ada paling
--    sedikit satu akun aktif dengan role itu.
-- 4. Pisahkan tugas yang saling mengawasi (segregation of duties): pembuat
--    dokumen pembayaran (FINANCE) dan penyetujunya sebaiknya role berbeda, dan
--    kasir tidak memegang role yang bisa mengubah stok.
-- 5. Untuk pembatasan per cabang (kasir hanya melihat cabangnya), simpan
--    cakupan data di akun atau di tabel user_branch, bukan dengan membuat role
--    per cabang.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
